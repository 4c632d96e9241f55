/*
 * Writes small tables into the writable folder, loads them with CSVParse and compares the rows and
 * cells with those expected. A text is first cut into lines at carriage returns, then each line
 * into cells at commas and quotes, and cells are read by index or by a column name from row 0.
 * Reading outside the table gives an empty text rather than null. Other cases cover search paths,
 * loading twice, the lifetime of a reader and scrambled files, which need true as the second
 * argument of create.
 */
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/SecretUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Ref.h"
#include "engine/platform/Files.h"

using vimbaFramework::CSVParse;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each table is written by the test that reads it, apart from the one found through the search
// paths.
class CSVParseTest : public testing_support::EngineTest {
protected:
    // Writes bytes to a file in the writable folder and returns its full path.
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const std::vector<uint8_t> data(bytes.begin(), bytes.end());
        EXPECT_TRUE(engine::Files::instance().writeBytes(name, data));
        return writable_ + name;
    }

    // Looks at 16 columns and drops empty cells at the end of a row, so it cannot show trailing
    // empty cells or wider rows. Such rows are checked cell by cell with getData.
    static Rows rowsOf(CSVParse* reader) {
        Rows rows;
        for (uint32_t r = 0; r < reader->getRows(); ++r) {
            std::vector<std::string> cells;
            // Cells are read until the empty text past the end of the row;
            // each case below ends its rows in non-empty cells or says so.
            for (uint32_t c = 0; c < 16; ++c) cells.push_back(reader->getData(r, c));
            while (!cells.empty() && cells.back().empty()) cells.pop_back();
            rows.push_back(cells);
        }
        return rows;
    }
};

struct LineCase {
    const char* name;
    std::string bytes;
    Rows rows;
};

// A CR LF file works because the LF lands at the front of the next line and is dropped there:
// "id\r\n1" is cut into "id" and "\n1", which becomes "1". One LF per line is dropped, the last
// one, so "\na\nb,c\nd" keeps its first two and joins c and d into "cd". A line left empty gives
// no row, which also covers the final LF.
TEST_F(CSVParseTest, CutsLinesAtCarriageReturns) {
    const LineCase cases[] = {
        {"CR LF with a final line end",
         "id,info\r\n1,a\r\n2,b\r\n",
         {{"id", "info"}, {"1", "a"}, {"2", "b"}}},
        {"CR alone", "id,info\r1,a\r2,b", {{"id", "info"}, {"1", "a"}, {"2", "b"}}},
        {"LF alone is one line; its last LF is dropped",
         "id,info\n1,a\n2,b\n",
         {{"id", "info\n1", "a\n2", "b"}}},
        {"blank lines give no row", "id\r\n\r\n\r\r7\r\n", {{"id"}, {"7"}}},
        {"a line of blanks is a row", "id\r\n  \r\n", {{"id"}, {"  "}}},
        {"only the last line feed of a line is dropped, wherever it is",
         "id\r\na\nb,c\nd\r\n",
         {{"id"}, {"\na\nb", "cd"}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSVParse* reader = CSVParse::create(writeFile("table.csv", c.bytes), false);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(rowsOf(reader), c.rows);
    }
}

struct CellCase {
    const char* line;
    std::vector<std::string> cells;
};

// After a closing quote one byte is skipped, normally the comma. In "x"y,z that byte is y, so the
// comma behind it ends an empty cell before z. A quote that is never closed gives an empty cell,
// and the rest is cut as plain text.
TEST_F(CSVParseTest, CutsCellsAtSeparatorsAndQuotes) {
    const CellCase cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
        {",,,", {"", "", "", ""}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"x\"y,z", {"x", "", "z"}},      // the byte behind the closing quote is skipped
        {"\"abc,def", {"", "abc", "def"}}, // no closing quote
        {"a\"b,c", {"a\"b", "c"}},         // a quote inside a plain cell is text
        {"a,\"", {"a", "", ""}},           // an opening quote at the very end
        {"\"\"", {""}},
    };
    // This reader is needed only to call split, and its file holds one letter because an empty
    // file would give null.
    CSVParse* reader = CSVParse::create(writeFile("one.csv", "h"), false);
    ASSERT_NE(reader, nullptr);
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.line);
        // A new vector for each case, so cells of the line before cannot mix with these.
        std::vector<std::string> row;
        reader->split(&row, c.line);
        EXPECT_EQ(row, c.cells);

        // A file is cut in place by the same rules.
        CSVParse* file =
            CSVParse::create(writeFile("cells.csv", std::string("h\r\n") + c.line + "\r\n"), false);
        ASSERT_NE(file, nullptr);
        // Row 0 is the header "h", so the cells under test are in row 1.
        ASSERT_EQ(file->getRows(), 2u);
        for (uint32_t i = 0; i < c.cells.size(); ++i) EXPECT_EQ(file->getData(1, i), c.cells[i]) << i;
        // One cell past the end tells an empty last cell that was expected from one too many.
        EXPECT_STREQ(file->getData(1, static_cast<uint32_t>(c.cells.size())), "");
    }
}

// Names are matched exactly against row 0, blanks included, and the leftmost match wins: in row 2
// "id" gives "8" from column 0 and not "x" from column 2.
TEST_F(CSVParseTest, LooksCellsUpByColumnName) {
    // The header has a duplicate name and a name with a leading blank.
    CSVParse* reader =
        CSVParse::create(writeFile("t.csv", "id,info,id, name\r\n7\r\n8,eight,x,n\r\n"), false);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getRows(), 3u);
    EXPECT_STREQ(reader->getDatas(1, "id"), "7");
    EXPECT_STREQ(reader->getDatas(1, "info"), ""); // row shorter than the column
    EXPECT_STREQ(reader->getDatas(0, "id"), "id");
    EXPECT_STREQ(reader->getDatas(2, "id"), "8");  // the left one of two equal names
    EXPECT_STREQ(reader->getDatas(2, "name"), ""); // " name" is not "name"
    EXPECT_STREQ(reader->getDatas(2, " name"), "n");
    EXPECT_STREQ(reader->getDatas(2, "missing"), "");
    EXPECT_STREQ(reader->getDatas(3, "id"), ""); // row == getRows()
    // The name exists, but the row does not, and that alone gives -1. With a valid row the result
    // is the column index, here 1 for "info".
    EXPECT_EQ(reader->findColsData(3, "id"), -1);
    EXPECT_EQ(reader->findColsData(0, "info"), 1);
    EXPECT_STREQ(reader->getData(100, 0), "");
}

// An unreadable file gives null with either value of the scrambled flag, so the result of create
// has to be tested before use.
TEST_F(CSVParseTest, MissingOrEmptyFileGivesNull) {
    EXPECT_EQ(CSVParse::create("config/no_such_table.csv", false), nullptr);
    EXPECT_EQ(CSVParse::create(writeFile("empty.csv", ""), false), nullptr);
    EXPECT_EQ(CSVParse::create("config/no_such_table.csv", true), nullptr);
}

TEST_F(CSVParseTest, FindsTablesThroughSearchPathsFirstFolderFirst) {
    useResources(std::string(TEST_SOURCE_DIR) + "/fixtures/");
    // The order matters: "Garden" has to come from the first folder that holds the table.
    engine::Files::instance().setSearchPaths({"res-normal-en", "res-normal"});
    CSVParse* reader = CSVParse::create("config/strings.csv", false);
    ASSERT_NE(reader, nullptr);
    EXPECT_STREQ(reader->getDatas(1, "info"), "Garden");
}

TEST_F(CSVParseTest, LoadingAgainAppendsRows) {
    const std::string path = writeFile("t.csv", "id\r\n1\r\n");
    CSVParse* reader = CSVParse::create(path, false);
    ASSERT_NE(reader, nullptr);
    // Taken before the second load, to see whether growing the table moves texts that were already
    // handed out.
    const char* first = reader->getData(1, 0);
    EXPECT_TRUE(reader->loadFile(path, false));
    // Two rows from each load; the header of the second load becomes the ordinary row 2.
    EXPECT_EQ(reader->getRows(), 4u);
    EXPECT_STREQ(reader->getData(2, 0), "id");
    EXPECT_STREQ(first, "1"); // a text handed out stays valid while the reader lives
}

TEST_F(CSVParseTest, ReaderLivesUntilThePoolDrains) {
    CSVParse* reader = CSVParse::create(writeFile("t.csv", "id\r\n"), false);
    ASSERT_NE(reader, nullptr);
    // The single reference belongs to the autorelease pool. retain makes it 2, the drain takes it
    // back to 1, and without the retain the reader would be destroyed by the drain.
    EXPECT_EQ(reader->refCount(), 1);
    reader->retain();
    engine::AutoreleasePool::drain();
    EXPECT_EQ(reader->refCount(), 1);
    EXPECT_STREQ(reader->getData(0, 0), "id");
    reader->release();
}

TEST_F(CSVParseTest, ScramblingIsItsOwnInverseAndReadsBack) {
    const std::string plain = "id,info\r\n1,\"a,b\"\r\n";
    const std::string plainPath = writeFile("plain.csv", plain);
    const std::vector<uint8_t> scrambled = SecretUtility::encryptFile(plainPath);
    // Scrambling changes the bytes but not their number.
    ASSERT_EQ(scrambled.size(), plain.size());
    EXPECT_NE(std::string(scrambled.begin(), scrambled.end()), plain);
    // encryptFile hands back the bytes, and the test writes them to a second file for decryptFile
    // and create to read.
    EXPECT_TRUE(engine::Files::instance().writeBytes("scrambled.csv", scrambled));

    const std::vector<uint8_t> back = SecretUtility::decryptFile(writable_ + "scrambled.csv");
    EXPECT_EQ(std::string(back.begin(), back.end()), plain);

    CSVParse* reader = CSVParse::create(writable_ + "scrambled.csv", true);
    ASSERT_NE(reader, nullptr);
    // The quoted comma survives, so the text is restored before it is cut into cells.
    EXPECT_STREQ(reader->getDatas(1, "info"), "a,b");
    EXPECT_TRUE(SecretUtility::encryptFile(writable_ + "missing.csv").empty());
}

} // namespace

/*
 * Runs DBUtil and SQLResult against a real SQLite file in the test's writable folder. Statements
 * and queries go through the one DBUtil instance, whose open connection is the state the tests
 * share. A query returns a DBTable of strings, header row first, and building an SQLResult from it
 * takes that header out and offers typed reads by row and column. The failure tests look for the
 * text that DBUtil logs through a LogCapture and for the placeholder result, a table of one empty
 * row.
 */
#include "VimbaFramework/Util/DBUtil.h"
#include "VimbaFramework/Util/SQLResult.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <string>

#include "EngineTest.h"
#include "engine/base/Log.h"

namespace {

// Gives each test an open default database with three seed rows: a plain one, one with NULLs, and
// one whose values are awkward to convert. The create statement has no "if not exists", so set-up
// passes only when the file does not hold SeedInfo yet. An ASSERT that fails in SetUp makes gtest
// skip the test body, while TearDown still runs.
class DBUtilTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        db = DBUtil::getInstance();
        ASSERT_TRUE(db->openDefaultDatabase());
        ASSERT_TRUE(
            db->excuteSQL("create table SeedInfo(id integer, name text, count integer, owned integer)"));
        ASSERT_TRUE(db->excuteSQL("insert into SeedInfo values(1, 'rose red', 3, 1)"));
        ASSERT_TRUE(db->excuteSQL("insert into SeedInfo values(2, NULL, NULL, 0)"));
        // SQLite keeps text that is no number as text even in an integer column, so '12abc' and
        // 'true' come back unchanged for the conversion tests.
        ASSERT_TRUE(db->excuteSQL("insert into SeedInfo values(3, '  tulip', '12abc', 'true')"));
    }
    // DBUtil is a singleton and outlives the fixture, so the connection is closed here or it would
    // be carried into the next test. Tests that closed it themselves are fine, because closing
    // with nothing open also succeeds.
    void TearDown() override {
        db->closeDatabase();
        EngineTest::TearDown();
    }

    DBUtil* db = nullptr;
};

TEST_F(DBUtilTest, OpensTheDefaultFileInTheWritableFolder) {
    EXPECT_TRUE(std::filesystem::exists(writable_ + "ZorvikDB.db"));
    EXPECT_TRUE(db->closeDatabase());
    EXPECT_TRUE(db->closeDatabase()); // nothing open: still true
    EXPECT_FALSE(db->isOpen());
}

TEST_F(DBUtilTest, WholeTableQueryHasHeaderAndNullAsZero) {
    DBTable table = db->findAllData("SeedInfo", "order by id Asc");
    // One header row plus the three seed rows, so table[2] below is the row with id 2.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"id", "name", "count", "owned"}));
    EXPECT_EQ(table[2], (std::vector<std::string>{"2", "0", "0", "0"}));

    // SQLResult changes the table it is given: afterwards row 0 is the first data row, both in the
    // table and in the result's indexes.
    SQLResult result(table);
    EXPECT_EQ(table.size(), 3u); // the header row was taken out
    EXPECT_EQ(result.getRows(), 3);
    EXPECT_EQ(result.getCloumns(), 4);
    EXPECT_EQ(result.findData<std::string>(1, "name"), "0");
    EXPECT_EQ(result.findData<long>(1, "count"), 0);
    EXPECT_FALSE(result.findData<bool>(1, "owned"));
}

// NULL reads differently by query: findData gives "" where findAllData gives "0" for the same row.
// Read as an int, both come out as 0.
TEST_F(DBUtilTest, ConditionQueryGivesNullAsEmptyText) {
    DBTable table = db->findData("SeedInfo", "id = 2");
    SQLResult result(table);
    ASSERT_EQ(result.getRows(), 1);
    EXPECT_EQ(result.findData<std::string>(0, "name"), "");
    EXPECT_EQ(result.findData<int>(0, "count"), 0);
}

TEST_F(DBUtilTest, TypedReadsConvertLikeStreams) {
    DBTable table = db->findAllData("SeedInfo", "order by id Asc");
    SQLResult result(table);
    EXPECT_EQ(result.findData<std::string>(0, "name"), "rose");  // first word only
    EXPECT_EQ(result.findData<std::string>(2, "name"), "tulip"); // after leading blanks
    EXPECT_EQ(result.findData<int>(2, "count"), 12);             // "12abc"
    EXPECT_EQ(result.findData<long>(0, "id"), 1L);
    EXPECT_TRUE(result.findData<bool>(0, "owned"));
    EXPECT_FALSE(result.findData<bool>(2, "owned")); // the word true is no number
    // Numbers beyond the type are held to its range, as the stream holds them.
    DBTable big{{"n"}, {"99999999999"}, {"-99999999999x"}, {"99999999999999999999"}};
    // The table is built by hand to reach values past the types. The second stops at the x, and
    // what was read, -99999999999, lies below the int range, so the lowest int is returned.
    SQLResult bigResult(big);
    EXPECT_EQ(bigResult.findData<int>(0, "n"), std::numeric_limits<int>::max());
    EXPECT_EQ(bigResult.findData<int>(1, "n"), std::numeric_limits<int>::min());
    EXPECT_EQ(bigResult.findData<long>(2, "n"), std::numeric_limits<long>::max());
    EXPECT_TRUE(bigResult.findData<bool>(2, "n")); // a number other than 0
    // Outside the result: zero values, no crash.
    EXPECT_EQ(result.findData<int>(9, "id"), 0);
    // Columns can be given by index as well as by name; 9 is past the four columns.
    EXPECT_EQ(result.findData<int>(0, 9), 0);
    EXPECT_EQ(result.findData<std::string>(-1, 0), "");
}

TEST_F(DBUtilTest, UnknownColumnIsPrintedOncePerLookup) {
    DBTable table = db->findAllData("SeedInfo", "");
    SQLResult result(table);
    // The message goes to standard output and not to the log, so it is caught with gtest's
    // capture, begun after the query to keep other output away.
    testing::internal::CaptureStdout();
    EXPECT_EQ(result.getCloumnIndex("nmae"), -1);
    EXPECT_EQ(result.findData<int>(0, "nmae"), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string line = "'SQLResult::getCloumnIndex' can't find clounm by 'nmae'\n";
    // findData by name makes its own column lookup and prints the same message, so two calls give
    // two lines.
    EXPECT_EQ(printed, line + line);
}

TEST_F(DBUtilTest, QueryWithoutRowsGivesOneEmptyRow) {
    DBTable table = db->findData("SeedInfo", "id = 99");
    // A query without matches does not even return the column names. SQLResult takes out the
    // single empty row as the header, which leaves 0 rows and 0 columns.
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table[0].empty());
    SQLResult result(table);
    EXPECT_EQ(result.getRows(), 0);
    EXPECT_EQ(result.getCloumns(), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(result.getCloumnIndex("id"), -1);
    // With no columns at all the lookup gives -1 silently, unlike a wrong name in a filled result.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(DBUtilTest, FailedQueryIsLoggedAndGivesOneEmptyRow) {
    // The capture has to exist before the query, since the statement text is logged as part of
    // running it.
    engine::LogCapture log;
    DBTable table = db->findData("NoSuchTable", "id = 1");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table[0].empty());
    EXPECT_TRUE(log.contains("----->sql select * from NoSuchTable where id = 1"));
    EXPECT_TRUE(log.contains(
        "DBUtil query failed on 'select * from NoSuchTable where id = 1': no such table: NoSuchTable"));
}

TEST_F(DBUtilTest, WithoutConnectionQueriesAreEmptyAndStatementsFail) {
    ASSERT_TRUE(db->closeDatabase());
    engine::LogCapture log;
    DBTable table = db->findAllData("SeedInfo", "");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table[0].empty());
    EXPECT_TRUE(log.contains("no database is open"));
    EXPECT_FALSE(db->updateData("SeedInfo", "count = 1", "id = 1"));
    EXPECT_TRUE(log.contains("DBUtil update data failed!"));
}

TEST_F(DBUtilTest, StatementsBuildTheirTextAndLogFailures) {
    engine::LogCapture log;
    EXPECT_TRUE(db->createTable("create table T(a integer, b text)"));
    // The values are pieces of SQL joined with ", ", so text must bring its own quotes. The
    // closing nullptr ends the variable argument list.
    EXPECT_TRUE(db->insertData("T", "1", "'a'", nullptr));
    EXPECT_TRUE(log.contains("insertData sql = insert into T values(1, 'a')"));
    EXPECT_TRUE(db->updateData("T", "b = 'c'", "a = 1"));
    // Row 0 is the header, so index 1 is the first match.
    EXPECT_EQ(db->findData("T", "a = 1")[1], (std::vector<std::string>{"1", "c"}));
    EXPECT_TRUE(db->deleteData("T", "a = 1"));
    EXPECT_EQ(db->findAllData("T", "").size(), 1u);

    struct Failing {
        bool ok;
        const char* message;
    };
    // The statements run in order while this array is being built, with the capture already
    // active. The first one fails because T was created above, the others because Missing does not
    // exist.
    const Failing cases[] = {
        {db->createTable("create table T(a)"), "DBUtil create table failed!"},
        {db->insertData("Missing", "1", nullptr), "DBUtil insert data failed!"},
        {db->updateData("Missing", "a = 1", "a = 2"), "DBUtil update data failed!"},
        {db->deleteData("Missing", "a = 1"), "DBUtil deleteData data failed!"},
        {db->excuteSQL("drop table Missing"), "DBUtil deleteData data failed!  sql = drop table Missing"},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_FALSE(c.ok);
        EXPECT_TRUE(log.contains(c.message));
    }
    EXPECT_TRUE(log.contains("no such table: Missing"));
    EXPECT_TRUE(db->isOpen()); // a failed statement keeps the connection
}

TEST_F(DBUtilTest, QuotedTextsStayValues) {
    // Pasted in unquoted, this text would end the literal and the value list and then drop the
    // table. quoteText doubles the inner quote, so SQLite reads it all as one value.
    const std::string name = "it's'); drop table SeedInfo; --";
    EXPECT_EQ(DBUtil::quoteText("it's"), "'it''s'");
    ASSERT_TRUE(db->insertData("SeedInfo", "5", DBUtil::quoteText(name).c_str(), "1", "1", nullptr));
    // The joined string is a temporary that lives until this full expression ends, which covers
    // the call that uses its c_str pointer.
    DBTable table = db->findData("SeedInfo", ("name = " + DBUtil::quoteText(name)).c_str());
    SQLResult result(table);
    ASSERT_EQ(result.getRows(), 1);
    EXPECT_EQ(result.findData<int>(0, "id"), 5);
    // The header, the three seed rows and the one inserted here.
    EXPECT_EQ(db->findAllData("SeedInfo", "").size(), 5u); // the table is still there
}

TEST_F(DBUtilTest, OpeningAgainClosesTheHeldConnectionFirst) {
    // A statement that only completes on the old connection once it is
    // closed: an uncommitted transaction is rolled back when it closes.
    engine::LogCapture log;
    // "begin immediate" takes the write lock at once instead of at the first write, so the lock is
    // held without changing any data.
    ASSERT_TRUE(db->excuteSQL("begin immediate"));
    ASSERT_TRUE(db->openDatabase("other.db"));
    EXPECT_TRUE(log.contains("DBUtil closes the connection still open before opening"));
    // Had the old connection stayed open, its write lock would block this.
    ASSERT_TRUE(db->openDefaultDatabase());
    // Writing needs the lock taken by the first connection, so this succeeds only if that
    // connection is gone.
    EXPECT_TRUE(db->excuteSQL("insert into SeedInfo values(4, 'x', 1, 1)"));
}

TEST_F(DBUtilTest, FailedOpenIsLoggedAndLeavesNoConnection) {
    engine::LogCapture log;
    // SQLite can create a missing file but not the missing folders above it, so this open fails.
    EXPECT_FALSE(db->openDatabase("no/such/folder/x.db"));
    EXPECT_FALSE(db->isOpen());
    EXPECT_TRUE(log.contains(
        "DBUtil openDatabase by name : no/such/folder/x.db error, error msg :unable to open database file."));
}

} // namespace

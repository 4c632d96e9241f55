/*
 * Tests file lookup, reading and writing through the one Files object, on fixture folders and a
 * temporary folder. Reads of a relative path go through the search paths in order and then the
 * resource root, while writes and folder changes place a relative path under the writable path.
 * Because these are different places, the tests read back what they wrote by full path. SetUp
 * points the shared object at known folders before each test, since tests change its paths.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace {

using engine::Files;
using platform_tests::TempFolder;

// fixtures/search holds a language folder, the shared folder, a font folder
// and files at the root, each file saying which folder it sits in.
const std::string kResources = std::string(TEST_SOURCE_DIR) + "/fixtures/search/";

// When the text has no line break, find returns npos and substr keeps the whole text, so a
// one-line fixture needs no trailing break.
std::string firstLine(const std::string& fullPath) {
    std::string text = Files::instance().readText(fullPath);
    return text.substr(0, text.find('\n'));
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::instance().setWritablePath(writable_.path());
        Files::instance().setResourceRoot(kResources);
        Files::instance().setSearchPaths({"res-normal-en", "res-normal", "fonts"});
    }
    TempFolder writable_{"files"};
};

TEST_F(FilesTest, LookupGoesThroughSearchPathsInOrderThenRoot) {
    struct Case {
        const char* path;
        const char* foundIn; // "" when nothing is found
    };
    const Case cases[] = {
        {"config/who.txt", "res-normal-en"},      // language folder first
        {"config/normal-only.txt", "res-normal"}, // then the later paths
        {"title.fnt", "fonts"},
        {"config/root-only.txt", "root"}, // the root last
        {"fonts-root.txt", "root"},
        {"config/missing.txt", ""},
        {"config", ""}, // a folder is not a file
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string full = Files::instance().fullPath(c.path);
        // An empty foundIn marks a path that must not be found; fullPath reports that as an empty
        // string, and exists must agree.
        if (*c.foundIn == 0) {
            EXPECT_EQ(full, "") << c.path;
            EXPECT_FALSE(Files::instance().exists(c.path)) << c.path;
        } else {
            ASSERT_FALSE(full.empty()) << c.path;
            // rfind with position 0 tests the prefix: the answer is a full path below the resource
            // root.
            EXPECT_EQ(full.rfind(kResources, 0), 0u) << full;
            EXPECT_EQ(firstLine(full), c.foundIn) << c.path;
            EXPECT_TRUE(Files::instance().exists(c.path)) << c.path;
        }
    }
}

TEST_F(FilesTest, MissingLanguageFolderFallsThroughAndTrailingSlashesAreEquivalent) {
    // The fr entry yields nothing, so who.txt comes from the next path. Joining must not double
    // the slash, yet searchPaths returns the entries as they were given.
    Files::instance().setSearchPaths({"res-normal-fr/", "res-normal/", "fonts/"});
    EXPECT_EQ(Files::instance().fullPath("config/who.txt"), kResources + "res-normal/config/who.txt");
    EXPECT_EQ(Files::instance().searchPaths(),
              (std::vector<std::string>{"res-normal-fr/", "res-normal/", "fonts/"}));
}

TEST_F(FilesTest, AbsolutePathsAndAbsoluteSearchPaths) {
    std::string own = writable_.path() + "config/";
    ASSERT_TRUE(Files::instance().createDirectory(own));
    ASSERT_TRUE(Files::instance().writeText(own + "who.txt", "absolute\n"));

    // An absolute path is taken as it is, found or not.
    EXPECT_EQ(Files::instance().fullPath(own + "who.txt"), own + "who.txt");
    EXPECT_EQ(Files::instance().fullPath(own + "nothing.txt"), "");

    // An absolute search path in front wins over the relative ones.
    Files::instance().addSearchPath(writable_.path(), true);
    EXPECT_EQ(firstLine(Files::instance().fullPath("config/who.txt")), "absolute");
    // The list had three entries and the writable folder made four. res-normal is already among
    // them but is added again, so duplicates are kept and the size is 5.
    Files::instance().addSearchPath("res-normal");
    EXPECT_EQ(Files::instance().searchPaths().size(), 5u);
    EXPECT_EQ(Files::instance().searchPaths().front(), writable_.path());
}

TEST_F(FilesTest, RelativePathIsNeverLookedUpInTheWorkingFolder) {
    TempFolder cwd("cwd");
    // The file really exists in the working folder, so passing the relative path straight to the
    // system would find it and fail the test.
    std::ofstream(cwd.path() + "cwd-only.txt") << "here";
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(cwd.path().c_str()), 0);
    EXPECT_EQ(Files::instance().fullPath("cwd-only.txt"), "");
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(Files::instance().readBytes("cwd-only.txt", bytes));
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    ASSERT_EQ(chdir(previous), 0);
}

TEST_F(FilesTest, WritablePathIsCreatedAndEndsWithSlash) {
    std::string nested = writable_.path() + "a/b/c";
    // The missing parents a and b are created along with c, and a slash is added so that names can
    // simply be appended.
    Files::instance().setWritablePath(nested);
    EXPECT_EQ(Files::instance().writablePath(), nested + "/");
    EXPECT_TRUE(Files::instance().isDirectory(nested));
    EXPECT_EQ(Files::instance().writePath("x.txt"), nested + "/x.txt");
    EXPECT_EQ(Files::instance().writePath("/abs/x.txt"), "/abs/x.txt");

    // The root gets the same treatment: given without its slash, it is stored with one.
    Files::instance().setResourceRoot(kResources.substr(0, kResources.size() - 1));
    EXPECT_EQ(Files::instance().resourceRoot(), kResources);
}

TEST_F(FilesTest, WriteAndReadBackBytesAndText) {
    // Zero bytes would cut the data short if it were handled as a C string, and the line break and
    // the values above 127 would show any text conversion.
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xFF, 0, '\n', 0x80};
    ASSERT_TRUE(Files::instance().writeBytes("blob.bin", bytes));
    std::vector<uint8_t> back;
    ASSERT_TRUE(Files::instance().readBytes(writable_.path() + "blob.bin", back));
    EXPECT_EQ(back, bytes);

    ASSERT_TRUE(Files::instance().writeText("note.txt", "first"));
    // The second text is shorter than the first, so a write that did not truncate would leave
    // "2ndst".
    ASSERT_TRUE(Files::instance().writeText("note.txt", "2nd"));
    EXPECT_EQ(Files::instance().readText(writable_.path() + "note.txt"), "2nd");

    ASSERT_TRUE(Files::instance().writeText("empty.txt", ""));
    // The old text must be replaced even when the file is empty. The return value alone tells an
    // empty file, true, from a missing one, false.
    std::string text = "stale";
    EXPECT_TRUE(Files::instance().readText(writable_.path() + "empty.txt", text));
    EXPECT_EQ(text, "");
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(Files::instance().writeAtomically("state.plist", "old"));
    ASSERT_TRUE(Files::instance().writeAtomically("state.plist", "new contents"));
    EXPECT_EQ(Files::instance().readText(writable_.path() + "state.plist"), "new contents");
    // Listing the folder would show a temporary file left beside the target, which reading the
    // target cannot.
    EXPECT_EQ(writable_.entries(), std::vector<std::string>{"state.plist"});
}

TEST_F(FilesTest, FailuresAreLoggedAndAnsweredWithFalse) {
    engine::LogCapture log;
    const std::string missingFolder = writable_.path() + "no-such-folder/";

    // Writing does not create the missing parent folder, and the failed attempt must leave nothing
    // behind, so the listing stays empty.
    EXPECT_FALSE(Files::instance().writeAtomically(missingFolder + "state.plist", "x"));
    EXPECT_TRUE(log.contains("Failed to write '" + missingFolder + "state.plist'"));
    EXPECT_EQ(writable_.entries(), std::vector<std::string>{});

    EXPECT_FALSE(Files::instance().writeText(missingFolder + "a.txt", "x"));
    EXPECT_FALSE(Files::instance().remove("absent.txt"));
    EXPECT_TRUE(log.contains("Failed to remove '" + writable_.path() + "absent.txt'"));
    EXPECT_FALSE(Files::instance().rename("absent.txt", "b.txt"));
    EXPECT_TRUE(log.contains("Failed to rename"));

    std::string text = "stale";
    // A failed read clears the output instead of leaving old text in it, and the log names the
    // path as asked, not a full path.
    EXPECT_FALSE(Files::instance().readText("config/missing.txt", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(log.contains("Failed to read 'config/missing.txt': no such file"));

    ASSERT_TRUE(Files::instance().writeText("plain", "x"));
    // A file called plain stands in the way, so no folder can be made below it or in its place. An
    // existing folder, by contrast, counts as success.
    EXPECT_FALSE(Files::instance().createDirectory("plain/sub"));
    EXPECT_FALSE(Files::instance().createDirectory("plain"));
}

TEST_F(FilesTest, CreateRenameAndRemove) {
    EXPECT_TRUE(Files::instance().createDirectory("share/photos"));
    EXPECT_TRUE(Files::instance().createDirectory("share/photos")); // already there
    EXPECT_TRUE(Files::instance().isDirectory(writable_.path() + "share/photos"));

    ASSERT_TRUE(Files::instance().writeText("share/photos/1.png", "png"));
    ASSERT_TRUE(Files::instance().writeText("share/photos/2.png", "other"));
    // The target exists already and is replaced: 2.png ends up with the contents of 1.png, and the
    // old name is gone.
    EXPECT_TRUE(Files::instance().rename("share/photos/1.png", "share/photos/2.png"));
    EXPECT_EQ(Files::instance().readText(writable_.path() + "share/photos/2.png"), "png");
    EXPECT_EQ(writable_.entries("share/photos"), std::vector<std::string>{"2.png"});

    // The same call removes files and folders; the photo goes first so that the folder is empty
    // when its turn comes.
    EXPECT_TRUE(Files::instance().remove("share/photos/2.png"));
    EXPECT_FALSE(Files::instance().exists(writable_.path() + "share/photos/2.png"));
    EXPECT_TRUE(Files::instance().remove("share/photos")); // now empty
    EXPECT_FALSE(Files::instance().isDirectory(writable_.path() + "share/photos"));
}

} // namespace

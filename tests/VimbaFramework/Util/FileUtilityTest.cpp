// Making one folder open to everyone, as the gallery save does.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "EngineTest.h"
#include "VimbaFramework/Util/FileUtility.h"
#include "engine/base/Log.h"

namespace {

class FileUtilityTest : public testing_support::EngineTest {};

bool isFolder(const std::string& path, mode_t* mode = nullptr) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    if (mode) *mode = info.st_mode & 0777;
    return true;
}

TEST_F(FileUtilityTest, MakesOneLevelOpenToEveryoneAndLeavesTheMaskAlone) {
    std::ofstream(writable_ + "file") << "in the way";
    ASSERT_TRUE(isFolder(writable_));
    ::mkdir((writable_ + "there").c_str(), 0700);
    struct Case {
        std::string path;
        bool result;
        bool folderAfter;
    };
    const Case cases[] = {
        {writable_ + "share", true, true},             // made
        {writable_ + "there", true, true},             // already a folder
        {writable_ + "file", false, false},            // a file in the way
        {writable_ + "missing/default", false, false}, // the parent does not exist: not made
        {"relative", true, true},                      // under the writable folder
    };
    const mode_t before = ::umask(022);
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(FileUtility::createDirectory(c.path.c_str()), c.result) << c.path;
        const std::string full = c.path[0] == '/' ? c.path : writable_ + c.path;
        EXPECT_EQ(isFolder(full), c.folderAfter) << c.path;
        EXPECT_EQ(log.lines().empty(), c.result) << c.path;
    }
    EXPECT_FALSE(isFolder(writable_ + "missing"));
    // The mask is what it was; the new folder is 0777 all the same.
    EXPECT_EQ(::umask(before), 022u);
    mode_t mode = 0;
    ASSERT_TRUE(isFolder(writable_ + "share", &mode));
    EXPECT_EQ(mode, 0777u);
    ASSERT_TRUE(isFolder(writable_ + "there", &mode));
    EXPECT_EQ(mode, 0700u); // an existing folder is not changed
    EXPECT_FALSE(FileUtility::createDirectory(nullptr));
    EXPECT_FALSE(FileUtility::createDirectory(""));
}

} // namespace

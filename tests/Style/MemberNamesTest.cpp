// One naming rule a folder: members end with an underscore in engine/ (x_)
// and start with one in Classes/ (_x). An identifier of the other folder's
// form in code (string literals and comments aside) fails with its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The line without its string and character literals and its // comment.
std::string codeOf(const std::string& line) {
    std::string code;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            code += ' ';
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        code += c;
    }
    return code;
}

// "file:line: name" for each identifier of the wrong form under the folder.
std::vector<std::string> misnamedUnder(const fs::path& root, const std::string& folder,
                                       const std::regex& wrong, const char* rule) {
    std::vector<fs::path> files;
    if (!fs::is_directory(root / folder)) return {};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> found;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::string line;
        bool inComment = false;
        for (int number = 1; std::getline(in, line); ++number) {
            std::string code = codeOf(line);
            // Block comments: only their text is left out.
            std::string kept;
            for (std::size_t i = 0; i < code.size(); ++i) {
                if (!inComment && code.compare(i, 2, "/*") == 0) {
                    inComment = true;
                    ++i;
                } else if (inComment && code.compare(i, 2, "*/") == 0) {
                    inComment = false;
                    ++i;
                } else if (!inComment) {
                    kept += code[i];
                }
            }
            for (std::sregex_iterator it(kept.begin(), kept.end(), wrong), end; it != end; ++it)
                found.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(number) +
                                ": " + (*it)[1].str() + " (" + rule + ")");
        }
    }
    return found;
}

TEST(MemberNamesTest, EngineMembersEndWithAnUnderscoreAndGameMembersStartWithOne) {
    const fs::path root = PROJECT_ROOT;
    // The processor's vector intrinsics (_mm_..., _mm256_...) are no members.
    std::vector<std::string> found =
        misnamedUnder(root, "engine", std::regex(R"((?:^|[^\w])(_(?!mm)[a-z]\w*))"), "engine members are x_");
    const std::vector<std::string> game =
        misnamedUnder(root, "Classes", std::regex(R"(\b([a-z]\w*_)(?!\w))"), "game members are _x");
    found.insert(found.end(), game.begin(), game.end());
    for (const std::string& place : found) ADD_FAILURE() << place;
    EXPECT_TRUE(found.empty());
}

} // namespace

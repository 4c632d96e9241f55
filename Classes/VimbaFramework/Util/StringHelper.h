// A second text cutter that appends into the caller's list, and can take a
// comma list out of a pair of marks such as "{1,2,3}".
#pragma once

#include <string>
#include <vector>

class StringHelper {
public:
    // Appends the pieces of text cut at separator; an empty separator
    // appends the whole text.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>* out);
    // Appends the comma list between the first start mark and the first end
    // mark; false (and nothing appended) for a missing, empty or nested list.
    static bool splitWithForm(const std::string& text, const std::string& start, const std::string& end,
                              std::vector<std::string>* out);
    static bool splitWithForm(const std::string& text, std::vector<std::string>* out);
};

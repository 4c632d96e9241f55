/*
 * Cuts text at a separator, with a stricter form that first checks for a single marked list.
 */
#include "VimbaFramework/Util/StringHelper.h"

void StringHelper::split(const std::string& text, const std::string& separator,
                         std::vector<std::string>* out) {
    if (!out) return;
    if (separator.empty()) {
        out->push_back(text);
        return;
    }
    std::size_t pos = 0;
    // Empty pieces are kept: "1,,3" gives "1", "" and "3", and a separator at the end adds a last
    // empty piece.
    for (std::size_t found; (found = text.find(separator, pos)) != std::string::npos;
         pos = found + separator.size())
        out->push_back(text.substr(pos, found - pos));
    out->push_back(text.substr(pos));
}

bool StringHelper::splitWithForm(const std::string& text, const std::string& start, const std::string& end,
                                 std::vector<std::string>* out) {
    if (text.empty() || start.empty() || end.empty()) return false;
    const std::size_t open = text.find(start);
    const std::size_t close = text.find(end);
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    // The start mark counts as one byte, as stored lists use "{".
    if (close < open + 1) return false;
    // In "{1,2,3}" open is 0 and close is 6, so the 5 bytes "1,2,3" are cut out.
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty()) return false;
    // "{{1}}" leaves "{1" and is refused here, before out is touched.
    if (inner.find(start) != std::string::npos || inner.find(end) != std::string::npos) return false;
    split(inner, ",", out);
    return true;
}

bool StringHelper::splitWithForm(const std::string& text, std::vector<std::string>* out) {
    return splitWithForm(text, "{", "}", out);
}

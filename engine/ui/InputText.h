// The text of an input field: UTF-8, cut to a maximum length in characters.
// Shared by the layout text field (TextEntry) and the edit box made in code.
#pragma once

#include <string>

namespace engine {

// Cuts text to at most max UTF-8 characters (max 0: unchanged).
std::string limitCharacters(const std::string& text, int max);

class InputText {
public:
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    // Cut to the maximum length.
    void set(const std::string& text) { text_ = limitCharacters(text, maxLength_); }
    // 0: no limit (a negative length counts as 0); the current text is cut to it.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    // Typed text at the end; what passes the maximum length is dropped.
    // False when the text did not change.
    bool append(const std::string& typed);
    // Drops the last character; false when there was none.
    bool dropLast();

private:
    std::string text_;
    int maxLength_ = 0;
};

} // namespace engine

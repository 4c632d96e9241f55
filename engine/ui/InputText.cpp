/*
 * Cuts the text whenever it is set, extended or given a new limit, counting UTF-8 characters
 * rather than bytes.
 */
#include "engine/ui/InputText.h"

#include "engine/ui/TextWidget.h"

namespace engine {

std::string limitCharacters(const std::string& text, int max) {
    if (max <= 0) return text;
    return utf8::prefix(text, static_cast<std::size_t>(max));
}

void InputText::setMaxLength(int length) {
    maxLength_ = length < 0 ? 0 : length;
    text_ = limitCharacters(text_, maxLength_);
}

bool InputText::append(const std::string& typed) {
    if (typed.empty()) return false;
    std::string next = limitCharacters(text_ + typed, maxLength_);
    // At the limit the cut restores the old text: maximum 3, "abc" plus "d" is "abc" again.
    if (next == text_) return false;
    text_ = std::move(next);
    return true;
}

bool InputText::dropLast() {
    if (text_.empty()) return false;
    text_ = utf8::dropLast(text_);
    return true;
}

} // namespace engine

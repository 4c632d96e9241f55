/*
 * Keeps the full text apart from the count of code points on show, so a typed-out display only
 * moves a counter. setStringTyped goes through setString, which ends an earlier reveal, and then
 * schedules revealStep until the count reaches the length. Text and font changes pass through
 * fitToText, which leaves a fixed area alone.
 */
#include "engine/ui/TextWidget.h"

namespace engine {

namespace utf8 {

namespace {
// Continuation bytes have the bit form 10xxxxxx; counting and cutting only at other bytes keeps
// characters whole.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

std::size_t length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        if (!isContinuation(c)) ++n;
    }
    return n;
}

// Cuts where the code point after the first n begins. For "éa" and n = 1 that is byte 2, past both
// bytes of é; with n at or above the length the whole text comes back.
std::string prefix(const std::string& text, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            if (seen == n) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

// Steps back from the last byte to the lead byte of its character: "aé" has three bytes and is cut
// at byte 1.
std::string dropLast(const std::string& text) {
    if (text.empty()) return text;
    std::size_t i = text.size() - 1;
    while (i > 0 && isContinuation(static_cast<unsigned char>(text[i]))) --i;
    return text.substr(0, i);
}

} // namespace utf8

namespace {
const char* const kRevealKey = "ui_text_reveal";
}

TextWidget* TextWidget::create() { return engine::initCreated(new TextWidget()); }

TextWidget* TextWidget::create(const std::string& text, const std::string& font, float fontSize) {
    TextWidget* t = create();
    if (!t) return nullptr;
    t->font_ = font;
    t->fontSize_ = fontSize;
    t->setString(text);
    return t;
}

bool TextWidget::init() { return Widget::init(); }

void TextWidget::setString(const std::string& text) {
    if (typing_) {
        unschedule(kRevealKey);
        typing_ = false;
    }
    text_ = text;
    shownChars_ = utf8::length(text_);
    fitToText();
}

void TextWidget::setStringTyped(const std::string& text, float interval) {
    setString(text);
    shownChars_ = 0;
    if (text_.empty()) return;
    typing_ = true;
    schedule([this](float) { revealStep(); }, kRevealKey, interval);
}

void TextWidget::revealStep() {
    // For "abc" the third step brings the count to 3, clears typing_ and stops the timer.
    ++shownChars_;
    if (shownChars_ >= utf8::length(text_)) {
        typing_ = false;
        unschedule(kRevealKey);
    }
}

void TextWidget::cleanup() {
    Widget::cleanup();
    typing_ = false;
}

std::string TextWidget::shownString() const { return typing_ ? utf8::prefix(text_, shownChars_) : text_; }

void TextWidget::setFontName(const std::string& font) {
    font_ = font;
    fitToText();
}

void TextWidget::setFontSize(float size) {
    fontSize_ = size;
    fitToText();
}

void TextWidget::setFixedArea(bool fixed) {
    fixedArea_ = fixed;
    fitToText();
}

void TextWidget::setTextAreaSize(Size size) {
    fixedArea_ = true;
    setContentSize(size);
}

// Measures the full text even during a reveal, so the widget does not grow as characters appear.
void TextWidget::fitToText() {
    if (fixedArea_) return;
    TextStyle style;
    style.fontFile = font_;
    style.fontSize = fontSize_;
    setContentSize(RenderContext::measureText(text_, style, 0));
}

void TextWidget::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    TextStyle style;
    style.fontFile = font_;
    style.fontSize = fontSize_;
    style.color = textColor_;
    style.alignH = alignH_;
    style.alignV = alignV_;
    const Size s = contentSize();
    context.drawText(shownString(), style, Rect(0, 0, fixedArea_ ? s.width : 0, s.height), nodeToWorld,
                     displayedOpacity());
}

} // namespace engine

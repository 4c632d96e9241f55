/*
 * Measures its text whenever something that affects the size changes, and sets the node's content
 * size from the result. draw then reuses that content size as the layout box, so each setter that
 * changes the size must go through relayout.
 */
#include "engine/render/TextLabel.h"

namespace engine {

TextLabel* TextLabel::create(const std::string& text, const std::string& fontFile, float fontSize, Size box,
                             TextAlignH alignH, TextAlignV alignV) {
    return engine::initCreatedBy(new TextLabel(), &TextLabel::initWithText, text, fontFile, fontSize, box,
                                 alignH, alignV);
}

bool TextLabel::initWithText(const std::string& text, const std::string& fontFile, float fontSize, Size box,
                             TextAlignH alignH, TextAlignV alignV) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    text_ = text;
    style_.fontFile = fontFile;
    style_.fontSize = fontSize;
    style_.alignH = alignH;
    style_.alignV = alignV;
    box_ = box;
    relayout();
    return true;
}

void TextLabel::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void TextLabel::setFontFile(const std::string& fontFile) {
    style_.fontFile = fontFile;
    relayout();
}

void TextLabel::setFontSize(float size) {
    style_.fontSize = size;
    relayout();
}

void TextLabel::setBox(Size box) {
    box_ = box;
    relayout();
}

// Alignment takes effect when the text is drawn inside the content size, so no new measurement is
// made.
void TextLabel::setAlignment(TextAlignH alignH, TextAlignV alignV) {
    style_.alignH = alignH;
    style_.alignV = alignV;
}

// Each box side above 0 replaces the measured one: text measuring 150 x 60 in a box of 200 x 0
// gives a content size of 200 x 60.
void TextLabel::relayout() {
    textSize_ = RenderContext::measureText(text_, style_, box_.width);
    Size size = textSize_;
    if (box_.width > 0) size.width = box_.width;
    if (box_.height > 0) size.height = box_.height;
    setContentSize(size);
}

void TextLabel::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    if (text_.empty()) return;
    TextStyle style = style_;
    // The colour is passed fully opaque because the node's opacity goes to drawText separately;
    // putting it in both would apply it twice.
    style.color = Color4B(displayedColor(), 255);
    const Size size = contentSize();
    context.drawText(text_, style, Rect(Vec2(), size), nodeToWorld, displayedOpacity());
}

} // namespace engine

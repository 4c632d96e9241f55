// A text widget: a UTF-8 string with font, size, colour and alignment. Its
// size follows the text unless it has a fixed text area. The typed-out setter
// reveals the text one character per interval (a text box that types itself).
#pragma once

#include <string>

#include "engine/render/RenderContext.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextWidget : public Widget {
public:
    static TextWidget* create();
    static TextWidget* create(const std::string& text, const std::string& font, float fontSize);
    bool init() override;

    // The full string, also while it is being typed out.
    const std::string& string() const { return text_; }
    // Sets the string at once (ends a typed-out display).
    void setString(const std::string& text);
    // Shows the string growing by one character every interval seconds.
    void setStringTyped(const std::string& text, float interval);
    bool isTyping() const { return typing_; }
    // What is on show now.
    std::string shownString() const;

    const std::string& fontName() const { return font_; }
    void setFontName(const std::string& font);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    Color4B textColor() const { return textColor_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    TextAlignH horizontalAlignment() const { return alignH_; }
    TextAlignV verticalAlignment() const { return alignV_; }
    void setAlignment(TextAlignH h, TextAlignV v) {
        alignH_ = h;
        alignV_ = v;
    }

    // With a fixed area the size stays as set and the text wraps inside it.
    bool hasFixedArea() const { return fixedArea_; }
    void setFixedArea(bool fixed);
    void setTextAreaSize(Size size);

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;
    // Cleanup stops the reveal timer: the whole text shows.
    void cleanup() override;

protected:
    TextWidget() = default;

private:
    void fitToText();
    void revealStep();
    std::string text_;
    std::string font_;
    float fontSize_ = 24;
    Color4B textColor_ = {255, 255, 255, 255};
    TextAlignH alignH_ = TextAlignH::Left;
    TextAlignV alignV_ = TextAlignV::Top;
    bool fixedArea_ = false;
    bool typing_ = false;
    std::size_t shownChars_ = 0;
};

// UTF-8 helpers shared by the text kinds.
namespace utf8 {
std::size_t length(const std::string& text);                // code points
std::string prefix(const std::string& text, std::size_t n); // first n code points
std::string dropLast(const std::string& text);              // without its last code point
} // namespace utf8

} // namespace engine

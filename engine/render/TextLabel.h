// A line or block of text in a TrueType font: font file, size, an optional
// box that wraps and aligns the text, drawn in the node's colour and opacity.
// Without a box the content size is the text's own size; with a box it is
// the box (a box of height 0 takes the wrapped text's height).
#pragma once

#include <string>

#include "engine/render/RenderContext.h"
#include "engine/scene/Node.h"

namespace engine {

class TextLabel : public Node {
public:
    static TextLabel* create(const std::string& text, const std::string& fontFile, float fontSize,
                             Size box = Size(), TextAlignH alignH = TextAlignH::Left,
                             TextAlignV alignV = TextAlignV::Top);
    bool initWithText(const std::string& text, const std::string& fontFile, float fontSize, Size box,
                      TextAlignH alignH, TextAlignV alignV);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& fontFile() const { return style_.fontFile; }
    void setFontFile(const std::string& fontFile);
    float fontSize() const { return style_.fontSize; }
    void setFontSize(float size);
    Size box() const { return box_; }
    void setBox(Size box);
    TextAlignH alignH() const { return style_.alignH; }
    TextAlignV alignV() const { return style_.alignV; }
    void setAlignment(TextAlignH alignH, TextAlignV alignV);

    // The text's own size (wrapped at the box width when there is one).
    Size textSize() const { return textSize_; }

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    TextLabel() = default;
    void relayout();

    std::string text_;
    TextStyle style_;
    Size box_;
    Size textSize_;
};

} // namespace engine

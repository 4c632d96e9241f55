// A layout panel: a sized container with an optional solid or pictured
// background, optional clipping of its children, and an optional linear or
// relative layout of its child widgets by their layout parameters.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    enum class BackgroundType { None, Solid, Picture };
    enum class LayoutType { Absolute, Vertical, Horizontal, Relative };

    static Panel* create();
    static Panel* create(Size size);
    bool init() override;

    BackgroundType backgroundType() const { return backgroundType_; }
    void setBackgroundType(BackgroundType type) { backgroundType_ = type; }
    Color3B backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color3B color) { backgroundColor_ = color; }
    uint8_t backgroundOpacity() const { return backgroundOpacity_; }
    void setBackgroundOpacity(uint8_t opacity) { backgroundOpacity_ = opacity; }
    const std::string& backgroundPicture() const { return backgroundPicture_; }
    void setBackgroundPicture(const std::string& path);

    bool isClipping() const { return clipping_; }
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool clipsChildren() const override { return clipping_; }

    LayoutType layoutType() const { return layoutType_; }
    void setLayoutType(LayoutType type) { layoutType_ = type; }
    // Places the child widgets by their layout parameters (nothing for an
    // absolute layout). Linear layouts stack children in child order.
    void doLayout();

    void visit(RenderContext& context, const AffineTransform& parentToWorld) override;
    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    Panel() = default;

private:
    BackgroundType backgroundType_ = BackgroundType::None;
    Color3B backgroundColor_ = Color3B::white();
    uint8_t backgroundOpacity_ = 255;
    std::string backgroundPicture_;
    bool clipping_ = false;
    LayoutType layoutType_ = LayoutType::Absolute;
};

} // namespace engine

// A push button: normal, pressed and disabled pictures, a title text, and an
// optional zoom while pressed. Screens find buttons by name and act when the
// touch ends on them.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
public:
    static Button* create();
    // Missing pictures are logged; the button keeps working without them.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;

    void loadPictures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    // The normal picture sets the button's size unless the size is fixed.
    void setNormalPicture(const std::string& path);
    void setPressedPicture(const std::string& path);
    void setDisabledPicture(const std::string& path);
    const std::string& normalPicture() const { return normal_; }
    const std::string& pressedPicture() const { return pressed_; }
    const std::string& disabledPicture() const { return disabled_; }
    // The picture the button shows in its present state.
    const std::string& currentPicture() const;

    // A fixed size (nine-slice buttons) is not changed by the normal picture.
    bool hasFixedSize() const { return fixedSize_; }
    void setFixedSize(bool fixed) { fixedSize_ = fixed; }

    const std::string& titleText() const { return title_; }
    void setTitleText(const std::string& text) { title_ = text; }
    const std::string& titleFont() const { return titleFont_; }
    void setTitleFont(const std::string& font) { titleFont_ = font; }
    float titleFontSize() const { return titleSize_; }
    void setTitleFontSize(float size) { titleSize_ = size; }
    Color3B titleColor() const { return titleColor_; }
    void setTitleColor(Color3B color) { titleColor_ = color; }

    // While pressed the button is drawn larger by this fraction (0.1 = 10 %).
    bool zoomsOnPress() const { return zoomOnPress_; }
    void setZoomOnPress(bool zoom) { zoomOnPress_ = zoom; }
    float pressZoom() const { return zoom_; }
    void setPressZoom(float zoom) { zoom_ = zoom; }
    // 1, or 1 + the zoom while pressed; only the drawing is scaled.
    float drawZoom() const;

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    Button() = default;

private:
    std::string normal_, pressed_, disabled_;
    bool fixedSize_ = false;
    std::string title_, titleFont_;
    float titleSize_ = 24;
    Color3B titleColor_ = Color3B::white();
    bool zoomOnPress_ = false;
    float zoom_ = 0.1f;
};

} // namespace engine

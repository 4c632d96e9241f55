/*
 * Stores picture paths and title settings and works out what to draw on each draw call from the
 * widget's enabled and highlighted state, so a state change needs no refresh here. The normal
 * picture alone can set the content size. The picture and the title share one rectangle, which the
 * press zoom enlarges.
 */
#include "engine/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Picture.h"

namespace engine {

Button* Button::create() { return engine::initCreated(new Button()); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* b = create();
    if (b) b->loadPictures(normal, pressed, disabled);
    return b;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Button::loadPictures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    setNormalPicture(normal);
    setPressedPicture(pressed);
    setDisabledPicture(disabled);
}

void Button::setNormalPicture(const std::string& path) {
    normal_ = path;
    if (path.empty()) return;
    Size size;
    // The path is already stored, so normalPicture() reports it even when the lookup fails; the
    // size then stays as it was.
    if (!ui_picture::sizeOf(path, size)) {
        log("Failed to load picture '%s' for button '%s': no such picture", path.c_str(), name().c_str());
        return;
    }
    if (!fixedSize_) setContentSize(size);
}

void Button::setPressedPicture(const std::string& path) { pressed_ = path; }
void Button::setDisabledPicture(const std::string& path) { disabled_ = path; }

const std::string& Button::currentPicture() const {
    // Disabled wins over pressed, and a state without a picture of its own falls back to the
    // normal one.
    if (!isEnabled() && !disabled_.empty()) return disabled_;
    if (isHighlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

float Button::drawZoom() const { return zoomOnPress_ && isHighlighted() ? 1.0f + zoom_ : 1.0f; }

void Button::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    const Size s = contentSize();
    const float z = drawZoom();
    // Moving the origin back by half the growth keeps the zoom centred: width 100 at zoom 1.1
    // gives x = -5 and width 110.
    const Rect dest(s.width * (1 - z) * 0.5f, s.height * (1 - z) * 0.5f, s.width * z, s.height * z);
    ui_picture::draw(context, currentPicture(), dest, nodeToWorld, displayedColor(), displayedOpacity());
    if (!title_.empty()) {
        TextStyle style;
        style.fontFile = titleFont_;
        style.fontSize = titleSize_;
        style.color = Color4B(titleColor_, 255);
        style.alignH = TextAlignH::Center;
        style.alignV = TextAlignV::Center;
        context.drawText(title_, style, dest, nodeToWorld, displayedOpacity());
    }
}

} // namespace engine

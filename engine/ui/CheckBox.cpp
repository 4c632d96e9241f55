/*
 * Draws a background with an optional mark over it, and flips the selection when a touch ends
 * inside. The looks are chosen at draw time, so changing the state needs no refresh.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/Picture.h"

namespace engine {

CheckBox* CheckBox::create() { return engine::initCreated(new CheckBox()); }

bool CheckBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadPictures(const std::string& background, const std::string& backgroundPressed,
                            const std::string& mark, const std::string& backgroundDisabled,
                            const std::string& markDisabled) {
    background_ = background;
    backgroundPressed_ = backgroundPressed;
    mark_ = mark;
    backgroundDisabled_ = backgroundDisabled;
    markDisabled_ = markDisabled;
    Size size;
    // The background alone sets the size; if it cannot be found, the old size stays.
    if (ui_picture::sizeOf(background, size)) setContentSize(size);
}

void CheckBox::handleTouchEnded(Touch*, bool inside) {
    if (!inside) return;
    selected_ = !selected_;
    if (event_) {
        // Calls a copy, because the callback may replace event_ through setEventCallback and would
        // otherwise destroy the function that is still running.
        WidgetEventCallback callback = event_;
        callback(this, selected_ ? kSelected : kUnselected);
    }
}

void CheckBox::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    const Size s = contentSize();
    const Rect dest(0, 0, s.width, s.height);
    const std::string* back = &background_;
    // Disabled wins over pressed; an empty path falls back to the plain background.
    if (!isEnabled() && !backgroundDisabled_.empty())
        back = &backgroundDisabled_;
    else if (isHighlighted() && !backgroundPressed_.empty())
        back = &backgroundPressed_;
    ui_picture::draw(context, *back, dest, nodeToWorld, displayedColor(), displayedOpacity());
    if (selected_) {
        const std::string& mark = !isEnabled() && !markDisabled_.empty() ? markDisabled_ : mark_;
        ui_picture::draw(context, mark, dest, nodeToWorld, displayedColor(), displayedOpacity());
    }
}

} // namespace engine

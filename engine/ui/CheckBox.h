// A check box: a tap inside toggles it and reports the new state (0 selected,
// 1 unselected) after the box has changed; setting the state from code
// reports nothing.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class CheckBox : public Widget {
public:
    enum Event { kSelected = 0, kUnselected = 1 };

    static CheckBox* create();
    bool init() override;

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }

    void setEventCallback(WidgetEventCallback callback) { event_ = std::move(callback); }
    const WidgetEventCallback& eventCallback() const { return event_; }

    // Background, background while pressed, the check mark, and the two
    // disabled looks. The background sets the size.
    void loadPictures(const std::string& background, const std::string& backgroundPressed,
                      const std::string& mark, const std::string& backgroundDisabled,
                      const std::string& markDisabled);
    const std::string& backgroundPicture() const { return background_; }
    const std::string& markPicture() const { return mark_; }

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    CheckBox() = default;
    void handleTouchEnded(Touch* touch, bool inside) override;

private:
    bool selected_ = false;
    WidgetEventCallback event_;
    std::string background_, backgroundPressed_, mark_, backgroundDisabled_, markDisabled_;
};

} // namespace engine

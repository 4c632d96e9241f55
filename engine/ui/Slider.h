// A slider: a whole-number value from 0 to its maximum, set by touching or
// dragging along the bar. The changed event (0) fires only when a touch
// changes the value; setting it from code fires nothing.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Slider : public Widget {
public:
    enum Event { kPercentChanged = 0 };

    static Slider* create();
    bool init() override;

    int percent() const { return percent_; }
    // Clamped to 0..maximum.
    void setPercent(int percent);
    int maxPercent() const { return max_; }
    // At least 1; the value is clamped to the new maximum.
    void setMaxPercent(int max);

    void setEventCallback(WidgetEventCallback callback) { event_ = std::move(callback); }

    void loadPictures(const std::string& bar, const std::string& progress, const std::string& thumb);
    const std::string& barPicture() const { return bar_; }

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    Slider() = default;
    void handleTouchBegan(Touch* touch) override;
    void handleTouchMoved(Touch* touch) override;

private:
    void setFromTouch(Touch* touch);
    int percent_ = 0;
    int max_ = 100;
    WidgetEventCallback event_;
    std::string bar_, progress_, thumb_;
};

} // namespace engine

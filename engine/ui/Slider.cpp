#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Picture.h"

namespace engine {

Slider* Slider::create() { return engine::initCreated(new Slider()); }

bool Slider::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, max_); }

void Slider::setMaxPercent(int max) {
    max_ = std::max(1, max);
    percent_ = std::min(percent_, max_);
}

void Slider::loadPictures(const std::string& bar, const std::string& progress, const std::string& thumb) {
    bar_ = bar;
    progress_ = progress;
    thumb_ = thumb;
    Size size;
    if (ui_picture::sizeOf(bar, size)) setContentSize(size);
}

void Slider::handleTouchBegan(Touch* touch) { setFromTouch(touch); }

void Slider::handleTouchMoved(Touch* touch) { setFromTouch(touch); }

void Slider::setFromTouch(Touch* touch) {
    const float width = contentSize().width;
    if (width <= 0) return;
    const float x = convertToNodeSpace(touch->location()).x;
    const int value = std::clamp(static_cast<int>(std::lround(x / width * max_)), 0, max_);
    if (value == percent_) return;
    percent_ = value;
    if (event_) {
        WidgetEventCallback callback = event_;
        callback(this, kPercentChanged);
    }
}

void Slider::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    const Size s = contentSize();
    ui_picture::draw(context, bar_, Rect(0, 0, s.width, s.height), nodeToWorld, displayedColor(),
                     displayedOpacity());
    const float share = static_cast<float>(percent_) / static_cast<float>(max_);
    const float filled = s.width * share;
    // The filled share of the progress picture, unsqueezed, as a loading bar shows it.
    ui_picture::drawPart(context, progress_, Rect(0, 0, share, 1), Rect(0, 0, filled, s.height), nodeToWorld,
                         displayedColor(), displayedOpacity());
    Size thumb;
    if (ui_picture::sizeOf(thumb_, thumb)) {
        ui_picture::draw(
            context, thumb_,
            Rect(filled - thumb.width / 2, (s.height - thumb.height) / 2, thumb.width, thumb.height),
            nodeToWorld, displayedColor(), displayedOpacity());
    }
}

} // namespace engine

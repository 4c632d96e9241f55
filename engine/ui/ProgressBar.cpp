#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/Picture.h"

namespace engine {

ProgressBar* ProgressBar::create() { return engine::initCreated(new ProgressBar()); }

ProgressBar* ProgressBar::create(const std::string& picture, float percent) {
    ProgressBar* p = create();
    if (!p) return nullptr;
    p->loadPicture(picture);
    p->setPercent(percent);
    return p;
}

void ProgressBar::setPercent(float percent) {
    if (std::isnan(percent)) percent = 0;
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::loadPicture(const std::string& path) {
    picture_ = path;
    if (path.empty()) return;
    Size size;
    if (!ui_picture::sizeOf(path, size)) {
        log("Failed to load picture '%s' for loading bar '%s': no such picture", path.c_str(),
            name().c_str());
        return;
    }
    if (!fixedSize_) setContentSize(size);
}

void ProgressBar::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    const Size s = contentSize();
    const float w = s.width * percent_ / 100.0f;
    const float x = direction_ == Direction::LeftToRight ? 0 : s.width - w;
    // The filled share of the picture shows at its own place, unsqueezed.
    const float share = percent_ / 100.0f;
    const Rect part(direction_ == Direction::LeftToRight ? 0 : 1 - share, 0, share, 1);
    ui_picture::drawPart(context, picture_, part, Rect(x, 0, w, s.height), nodeToWorld, displayedColor(),
                         displayedOpacity());
}

} // namespace engine

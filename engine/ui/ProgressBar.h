// A loading bar: a picture filled to a percentage (0..100) from the left or
// from the right.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class ProgressBar : public Widget {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1 };

    static ProgressBar* create();
    static ProgressBar* create(const std::string& picture, float percent = 0);

    float percent() const { return percent_; }
    // Clamped to 0..100; not-a-number counts as 0.
    void setPercent(float percent);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }

    // The picture sets the bar's size unless the size is fixed.
    void loadPicture(const std::string& path);
    const std::string& picture() const { return picture_; }
    void setFixedSize(bool fixed) { fixedSize_ = fixed; }

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;

protected:
    ProgressBar() = default;

private:
    float percent_ = 0;
    Direction direction_ = Direction::LeftToRight;
    std::string picture_;
    bool fixedSize_ = false;
};

} // namespace engine

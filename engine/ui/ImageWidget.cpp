/*
 * Draws one picture either plainly or through a nine-slice sprite that is made on the first draw
 * that needs it. The sprite belongs to one picture path and is dropped when the path changes.
 */
#include "engine/ui/ImageWidget.h"

#include "engine/base/Log.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/ui/Picture.h"

namespace engine {

ImageWidget* ImageWidget::create() { return engine::initCreated(new ImageWidget()); }

ImageWidget* ImageWidget::create(const std::string& picture) {
    ImageWidget* w = create();
    if (w) w->loadPicture(picture);
    return w;
}

// Defined here, where NineSliceSprite is a complete type; the header only declares it, and
// destroying slices_ needs the full class.
ImageWidget::~ImageWidget() = default;

void ImageWidget::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    if (slices_) slices_->setCapInsets(insets);
}

bool ImageWidget::loadPicture(const std::string& path) {
    // Loading the same path again keeps the sprite; a new path makes the next nine-slice draw
    // build another.
    if (path != picture_) slices_.reset();
    picture_ = path;
    if (path.empty()) return false;
    Size size;
    if (!ui_picture::sizeOf(path, size)) {
        log("Failed to load picture '%s' for image view '%s': no such picture", path.c_str(), name().c_str());
        return false;
    }
    if (!nineSlice_) setContentSize(size);
    return true;
}

void ImageWidget::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    const Size s = contentSize();
    if (nineSlice_ && !picture_.empty()) {
        if (!slices_) {
            slices_.reset(NineSliceSprite::create(picture_, capInsets_));
            if (!slices_) {
                nineSlice_ = false; // logged by the sprite; drawn plainly from now on
                return;
            }
            slices_->setAnchorPoint(Vec2(0, 0));
        }
        // The sprite is not a child of the widget, so size, colour and opacity are handed over
        // before it draws.
        slices_->setContentSize(s);
        slices_->setColor(displayedColor());
        slices_->setOpacity(displayedOpacity());
        slices_->draw(context, nodeToWorld);
        return;
    }
    ui_picture::draw(context, picture_, Rect(0, 0, s.width, s.height), nodeToWorld, displayedColor(),
                     displayedOpacity());
}

} // namespace engine

#include "engine/ui/ImageWidget.h"

#include "engine/base/Log.h"
#include "engine/ui/Picture.h"

namespace engine {

ImageWidget* ImageWidget::create() {
    auto* w = new ImageWidget();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

ImageWidget* ImageWidget::create(const std::string& picture) {
    ImageWidget* w = create();
    if (w) w->loadPicture(picture);
    return w;
}

bool ImageWidget::loadPicture(const std::string& path) {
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
    ui_picture::draw(context, picture_, Rect(0, 0, s.width, s.height), nodeToWorld, displayedColor(),
                     displayedOpacity());
}

} // namespace engine

// An image view: one picture, sized to the picture or, in nine-slice mode,
// stretched to the widget's size around its cap insets.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class NineSliceSprite;

class ImageWidget : public Widget {
public:
    static ImageWidget* create();
    static ImageWidget* create(const std::string& picture);

    // False (and a log line) when the picture cannot be found; the widget
    // then keeps its size and shows nothing.
    bool loadPicture(const std::string& path);
    const std::string& picture() const { return picture_; }

    bool isNineSlice() const { return nineSlice_; }
    void setNineSlice(bool nineSlice) { nineSlice_ = nineSlice; }
    // Insets in picture points: the stretched middle of a nine-slice picture.
    Rect capInsets() const { return capInsets_; }
    void setCapInsets(const Rect& insets);

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;
    ~ImageWidget() override;

protected:
    ImageWidget() = default;

private:
    std::string picture_;
    bool nineSlice_ = false;
    Rect capInsets_;
    // Draws the nine-slice mode; made on first use, not a child.
    RefPtr<NineSliceSprite> slices_;
};

} // namespace engine

#include "engine/ui/Panel.h"

#include "engine/render/RenderContext.h"
#include "engine/ui/Picture.h"

namespace engine {

Panel* Panel::create() { return engine::initCreated(new Panel()); }

Panel* Panel::create(Size size) {
    Panel* p = create();
    if (p) p->setContentSize(size);
    return p;
}

bool Panel::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    return true;
}

void Panel::setBackgroundPicture(const std::string& path) {
    backgroundPicture_ = path;
    backgroundType_ = path.empty() ? BackgroundType::None : BackgroundType::Picture;
}

namespace {

struct Box {
    Vec2 anchor;
    float w, h;
};

Box boxOf(const Node* n) {
    const Size s = n->contentSize();
    return {n->ignoresAnchorForPosition() ? Vec2(0, 0) : n->anchorPoint(), s.width * n->scaleX(),
            s.height * n->scaleY()};
}

} // namespace

void Panel::doLayout() {
    if (layoutType_ == LayoutType::Absolute) return;
    using Align = LayoutParameter::Align;
    using Gravity = LayoutParameter::Gravity;
    const float W = contentSize().width, H = contentSize().height;
    float cursor = layoutType_ == LayoutType::Vertical ? H : 0;
    for (Node* child : children()) {
        auto* w = dynamic_cast<Widget*>(child);
        if (!w) continue;
        const LayoutParameter* p = w->layoutParameter();
        const Margin m = p ? p->margin : Margin{};
        const Box b = boxOf(w);
        Vec2 pos = w->position();
        if (layoutType_ == LayoutType::Vertical) {
            cursor -= m.top;
            pos.y = cursor - (1 - b.anchor.y) * b.h;
            cursor -= b.h + m.bottom;
            const Gravity g = p ? p->gravity : Gravity::None;
            if (g == Gravity::Center)
                pos.x = (W - b.w) * 0.5f + b.anchor.x * b.w;
            else if (g == Gravity::End)
                pos.x = W - m.right - (1 - b.anchor.x) * b.w;
            else
                pos.x = m.left + b.anchor.x * b.w;
        } else if (layoutType_ == LayoutType::Horizontal) {
            cursor += m.left;
            pos.x = cursor + b.anchor.x * b.w;
            cursor += b.w + m.right;
            const Gravity g = p ? p->gravity : Gravity::None;
            if (g == Gravity::Center)
                pos.y = (H - b.h) * 0.5f + b.anchor.y * b.h;
            else if (g == Gravity::End)
                pos.y = m.bottom + b.anchor.y * b.h;
            else
                pos.y = H - m.top - (1 - b.anchor.y) * b.h;
        } else {
            const Align a = p ? p->align : Align::None;
            if (a == Align::None) continue;
            const bool left = a == Align::TopLeft || a == Align::CenterLeft || a == Align::BottomLeft;
            const bool right = a == Align::TopRight || a == Align::CenterRight || a == Align::BottomRight;
            const bool top = a == Align::TopLeft || a == Align::TopCenter || a == Align::TopRight;
            const bool bottom = a == Align::BottomLeft || a == Align::BottomCenter || a == Align::BottomRight;
            if (left)
                pos.x = m.left + b.anchor.x * b.w;
            else if (right)
                pos.x = W - m.right - (1 - b.anchor.x) * b.w;
            else
                pos.x = (W - b.w) * 0.5f + b.anchor.x * b.w + m.left - m.right;
            if (bottom)
                pos.y = m.bottom + b.anchor.y * b.h;
            else if (top)
                pos.y = H - m.top - (1 - b.anchor.y) * b.h;
            else
                pos.y = (H - b.h) * 0.5f + b.anchor.y * b.h + m.bottom - m.top;
        }
        w->setPosition(pos);
    }
}

void Panel::visit(RenderContext& context, const AffineTransform& parentToWorld) {
    if (!clipping_ || !isVisible()) {
        Widget::visit(context, parentToWorld);
        return;
    }
    const AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    const Size s = contentSize();
    context.pushScissor(Rect(0, 0, s.width, s.height), toWorld);
    Widget::visit(context, parentToWorld);
    context.popScissor();
}

void Panel::draw(RenderContext& context, const AffineTransform& nodeToWorld) {
    const Size s = contentSize();
    const Rect r(0, 0, s.width, s.height);
    if (backgroundType_ == BackgroundType::Solid) {
        const uint8_t a = static_cast<uint8_t>(backgroundOpacity_ * displayedOpacity() / 255);
        context.fillRect(r, nodeToWorld, Color4B(backgroundColor_, a));
    } else if (backgroundType_ == BackgroundType::Picture) {
        ui_picture::draw(context, backgroundPicture_, r, nodeToWorld, displayedColor(), displayedOpacity());
    }
}

} // namespace engine

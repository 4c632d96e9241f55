/*
 * Works out a node's size and position from its layout component and the parent's size, and finds
 * editor data by cast and audio by name. The size is settled first, because placement against an
 * edge depends on it.
 */
#include "engine/ui/EditorData.h"

#include <algorithm>

namespace engine {

void LayoutComponent::apply(Node* node, Size parent) const {
    if (!node) return;
    Size size = node->contentSize();
    bool resized = false;
    if (percentWidth) {
        size.width = parent.width * *percentWidth;
        resized = true;
    }
    if (percentHeight) {
        size.height = parent.height * *percentHeight;
        resized = true;
    }
    // Stretch comes after the percents and overrides them: a parent 300 wide with margins 20 and
    // 30 gives 250. Margins wider than the parent give 0.
    if (stretchWidth) {
        size.width = std::max(0.0f, parent.width - left - right);
        resized = true;
    }
    if (stretchHeight) {
        size.height = std::max(0.0f, parent.height - top - bottom);
        resized = true;
    }
    if (resized && size != node->contentSize()) node->setContentSize(size);

    // Placement uses the scaled box, as the editor shows it.
    const Vec2 anchor = node->ignoresAnchorForPosition() ? Vec2(0, 0) : node->anchorPoint();
    const float w = size.width * node->scaleX();
    const float h = size.height * node->scaleY();
    Vec2 pos = node->position();
    if (percentX) pos.x = parent.width * *percentX;
    if (percentY) pos.y = parent.height * *percentY;

    // A stretched node without an edge is pinned to its left margin, since its width was computed
    // from the margins.
    HorizontalEdge hEdge =
        stretchWidth && horizontalEdge == HorizontalEdge::None ? HorizontalEdge::Left : horizontalEdge;
    VerticalEdge vEdge =
        stretchHeight && verticalEdge == VerticalEdge::None ? VerticalEdge::Bottom : verticalEdge;
    switch (hEdge) {
    case HorizontalEdge::Left: pos.x = left + anchor.x * w; break;
    // The position is the anchor's, so the part of the box beyond the anchor is subtracted too:
    // parent 400, margin 10, width 100 and anchor 0.5 give 340, and the box ends at 390.
    case HorizontalEdge::Right: pos.x = parent.width - right - (1 - anchor.x) * w; break;
    case HorizontalEdge::Center: pos.x = (parent.width - w) * 0.5f + anchor.x * w; break;
    case HorizontalEdge::None: break;
    }
    switch (vEdge) {
    case VerticalEdge::Bottom: pos.y = bottom + anchor.y * h; break;
    case VerticalEdge::Top: pos.y = parent.height - top - (1 - anchor.y) * h; break;
    case VerticalEdge::Center: pos.y = (parent.height - h) * 0.5f + anchor.y * h; break;
    case VerticalEdge::None: break;
    }
    if (pos != node->position()) node->setPosition(pos);
}

const AudioComponent* EditorData::audioComponent(const std::string& name) const {
    // With duplicate names the first one added wins.
    for (const AudioComponent& a : audio_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

// Casts across to the other base of classes such as LayoutNode; a null node gives null.
EditorData* editorDataOf(Node* node) { return dynamic_cast<EditorData*>(node); }

const AudioComponent* audioComponentOf(Node* node, const std::string& name) {
    EditorData* data = editorDataOf(node);
    return data ? data->audioComponent(name) : nullptr;
}

LayoutNode* LayoutNode::create() { return engine::initCreated(new LayoutNode()); }

LayoutSprite* LayoutSprite::create() { return engine::initCreated(new LayoutSprite()); }

LayoutSprite* LayoutSprite::create(const std::string& picturePath) {
    return engine::initCreatedBy(new LayoutSprite(), &LayoutSprite::initWithFile, picturePath);
}

} // namespace engine

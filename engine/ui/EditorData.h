// What the layout editor attaches to a node besides its plain properties: the
// layout component (relative position and size, stretch, margins to the
// parent's edges) and audio components by name. Widgets and the plain nodes
// and sprites the layout reader makes carry it; the layout pass reads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Where a node sits and how big it is relative to its parent. Unset percents
// leave the node's own value; an edge other than None keeps the node at the
// margin's distance from that edge of the parent.
struct LayoutComponent {
    enum class HorizontalEdge { None, Left, Right, Center };
    enum class VerticalEdge { None, Top, Bottom, Center };

    std::optional<float> percentX, percentY;          // of the parent's width / height, 0..1
    std::optional<float> percentWidth, percentHeight; // of the parent's width / height, 0..1
    bool stretchWidth = false;                        // width = parent width - left - right
    bool stretchHeight = false;                       // height = parent height - top - bottom
    HorizontalEdge horizontalEdge = HorizontalEdge::None;
    VerticalEdge verticalEdge = VerticalEdge::None;
    float left = 0, right = 0, top = 0, bottom = 0;

    // Re-applies the component to the node inside a parent of that size.
    void apply(Node* node, Size parentSize) const;
};

// A sound the editor attached to a node; the engine plays nothing by itself,
// the game reads it by name.
struct AudioComponent {
    std::string name;
    std::string file;
    bool loop = false;
    float volume = 1.0f;
};

class EditorData {
public:
    virtual ~EditorData() = default;

    const LayoutComponent* layoutComponent() const { return layout_ ? &*layout_ : nullptr; }
    void setLayoutComponent(const LayoutComponent& component) { layout_ = component; }
    void clearLayoutComponent() { layout_.reset(); }

    const std::vector<AudioComponent>& audioComponents() const { return audio_; }
    void addAudioComponent(const AudioComponent& audio) { audio_.push_back(audio); }
    // Null when the node has no audio component of that name.
    const AudioComponent* audioComponent(const std::string& name) const;

private:
    std::optional<LayoutComponent> layout_;
    std::vector<AudioComponent> audio_;
};

// The editor data of any node, or null for nodes that carry none.
EditorData* editorDataOf(Node* node);
const AudioComponent* audioComponentOf(Node* node, const std::string& name);

// Plain node of a layout file.
class LayoutNode : public Node, public EditorData {
public:
    static LayoutNode* create();

protected:
    LayoutNode() = default;
};

// Sprite of a layout file.
class LayoutSprite : public Sprite, public EditorData {
public:
    static LayoutSprite* create();
    // Null (and a log line) when the picture cannot be loaded.
    static LayoutSprite* create(const std::string& picturePath);

protected:
    LayoutSprite() = default;
};

} // namespace engine

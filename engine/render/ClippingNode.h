// A node whose children are drawn only where its stencil nodes draw (or,
// inverted, only where they do not). A stencil pixel counts where its alpha
// exceeds the alpha threshold; at the default threshold of 1 every pixel a
// stencil covers counts. Stencil nodes are not children: they are retained,
// placed in this node's space and drawn only into the stencil; several can be
// held at once (two spotlights, say).
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    // The first stencil node, or null.
    Node* stencil() const { return stencils_.empty() ? nullptr : stencils_.front(); }
    // Replaces every stencil node by this one (null: none).
    void setStencil(Node* stencil);
    // Adds a further stencil node (ignored when it is null or already held).
    void addStencil(Node* stencil);
    void removeStencil(Node* stencil);
    // Removes the first stencil node with the tag.
    void removeStencilByTag(int tag);
    Node* stencilByTag(int tag) const;
    const RefVector<Node>& stencils() const { return stencils_; }

    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    // Without stencil nodes the children are drawn unclipped.
    void visit(RenderContext& context, const AffineTransform& parentToWorld) override;

    // Stencil nodes enter and leave the stage with this node.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

protected:
    ClippingNode() = default;
    void detach(Node* stencil);

    RefVector<Node> stencils_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

} // namespace engine

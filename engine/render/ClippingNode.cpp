/*
 * Clips a node's children to the shapes its stencil nodes draw. visit() opens a stencil mask,
 * draws the stencil nodes into it, closes it, draws the node itself and then pops the mask. The
 * stencil nodes are held outside the child list, so the base class does not reach them: the
 * lifecycle overrides pass each event on, and setStencil, addStencil and detach bring a single
 * stencil into step with a node that is already running.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/RenderContext.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

ClippingNode::~ClippingNode() {
    // The stencils are released by stencils_; they never got a parent.
}

void ClippingNode::setStencil(Node* stencil) {
    // The copy keeps the old nodes retained until they have been detached. A node that was already
    // held is neither detached nor entered again, so setting the same stencil twice does not
    // restart it.
    RefVector<Node> old = stencils_;
    stencils_.clear();
    for (Node* s : old) {
        if (s != stencil) detach(s);
    }
    if (stencil) {
        const bool wasHeld = old.contains(stencil);
        stencils_.push_back(stencil);
        if (!wasHeld && isRunning()) {
            stencil->onEnter();
            stencil->onEnterTransitionDidFinish();
        }
    }
}

void ClippingNode::addStencil(Node* stencil) {
    if (!stencil || stencils_.contains(stencil)) return;
    stencils_.push_back(stencil);
    if (isRunning()) {
        stencil->onEnter();
        stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::detach(Node* stencil) {
    if (stencil->isRunning()) {
        stencil->onExitTransitionDidStart();
        stencil->onExit();
    }
    stencil->cleanup();
}

void ClippingNode::removeStencil(Node* stencil) {
    if (!stencil || !stencils_.contains(stencil)) return;
    // Erasing may drop the last other reference, and detach still has to call into the node.
    RefPtr<Node> keep(stencil);
    stencils_.erase(stencil);
    detach(stencil);
}

void ClippingNode::removeStencilByTag(int tag) { removeStencil(stencilByTag(tag)); }

Node* ClippingNode::stencilByTag(int tag) const {
    for (Node* s : stencils_) {
        if (s->tag() == tag) return s;
    }
    return nullptr;
}

void ClippingNode::visit(RenderContext& context, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (stencils_.empty()) {
        Node::visit(context, parentToWorld);
        return;
    }
    // Stencil nodes have no parent to supply this node's transform, so it is combined here and
    // handed to them as their parent's.
    const AffineTransform nodeToWorld = nodeToParentTransform().concat(parentToWorld);
    context.pushStencil(alphaThreshold_, inverted_);
    // A copy: drawing a stencil must not invalidate the loop.
    RefVector<Node> stencils = stencils_;
    for (Node* s : stencils) s->visit(context, nodeToWorld);
    context.endStencilMask();
    Node::visit(context, parentToWorld);
    context.popStencil();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    RefVector<Node> stencils = stencils_;
    for (Node* s : stencils) s->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    RefVector<Node> stencils = stencils_;
    for (Node* s : stencils) s->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Leaving runs in the opposite order to entering: stencils first, then the node itself.
    RefVector<Node> stencils = stencils_;
    for (Node* s : stencils) s->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    RefVector<Node> stencils = stencils_;
    for (Node* s : stencils) s->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    RefVector<Node> stencils = stencils_;
    for (Node* s : stencils) s->cleanup();
    Node::cleanup();
}

} // namespace engine

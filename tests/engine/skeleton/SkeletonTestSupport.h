// Shared set-up of the skeleton, armature and particle tests: resources from
// this folder's fixtures, a running scene to put nodes on, and pixel reads
// of a node drawn into a render target.
#pragma once

#include <string>

#include "StageTest.h"
#include "engine/base/Math.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace skeleton_tests {

using testing_support::StageTest;

// The node drawn alone into a transparent canvas of the given size.
class Snapshot {
public:
    Snapshot(engine::Node* node, int width, int height) {
        target_ = engine::RenderTarget::create(width, height);
        target_->retain();
        target_->beginWithClear(engine::Color4B(0, 0, 0, 0));
        target_->drawNode(node);
        target_->end();
    }
    ~Snapshot() { target_->release(); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // (0, 0) is the bottom-left pixel; premultiplied RGBA.
    engine::Color4B at(int x, int y) const {
        const engine::Texture* t = target_->texture();
        const uint8_t* p = t->texels() + (static_cast<size_t>(y) * t->pixelWidth() + x) * 4;
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    }

private:
    engine::RenderTarget* target_ = nullptr;
};

} // namespace skeleton_tests

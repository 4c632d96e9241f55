// Clipping nodes: children drawn only inside the stencil, or, inverted,
// outside several stencils (the tutorial's shade with its spotlights), the
// alpha threshold, stencils removed by tag, and their stage lifecycle.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace render_test;

namespace {

// Renders a clipping node into a 64 x 64 target cleared to blue and reads single pixels back: red
// means the child was drawn there, blue means it was cut away. The pixel tests put a full-size red
// layer under the node, so the stencils and the inverted flag alone decide the picture. A test may
// change the node and draw it again, because draw makes a new target on each call. The last test
// reads no pixels and follows the running state of the stencils as nodes join and leave a running
// scene.
class ClippingTest : public RenderTest {
protected:
    RenderTarget* draw(Node* node) {
        RenderTarget* target =
            RenderTarget::create(64, 64, PixelFormat::RGBA8888, DepthStencilFormat::Depth24Stencil8);
        target->beginWithClear(kBlue);
        target->drawNode(node);
        target->end();
        return target;
    }
    // The square covers pixels x to x + side - 1, so square(10, 10, 20) fills 10..29 both ways. It
    // is fully opaque and so also counts as stencil under the 0.7 threshold of the inverted test.
    static LayerColor* square(float x, float y, float side, int tag = Node::kInvalidTag) {
        LayerColor* s = LayerColor::create(Color4B(255, 255, 255, 255), side, side);
        s->setPosition(x, y);
        s->setTag(tag);
        return s;
    }
};

TEST_F(ClippingTest, ChildrenShowOnlyInsideTheStencil) {
    ClippingNode* clip = ClippingNode::create(square(10, 10, 20));
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 64, 64));
    RenderTarget* target = draw(clip);
    EXPECT_EQ(pixelAt(target, 10, 10), kRed);
    EXPECT_EQ(pixelAt(target, 29, 29), kRed);
    // Column 30 is the first one outside the stencil, one past the red pixel checked above; a
    // stencil edge off by a single pixel fails here.
    EXPECT_EQ(pixelAt(target, 30, 29), kBlue);
    EXPECT_EQ(pixelAt(target, 9, 15), kBlue);
    EXPECT_EQ(pixelAt(target, 50, 50), kBlue);

    // Drawing after the clipping node is not clipped any more.
    RenderTarget* after = RenderTarget::create(64, 64);
    after->beginWithClear(kBlue);
    after->drawNode(clip);
    // Drawn in the same pass as the clipping node. Its pixel (50, 4) lies outside the 10..29
    // stencil and would stay blue if the node left its stencil test switched on.
    after->drawNode(LayerColor::create(Color4B(0, 255, 0, 255), 64, 8));
    after->end();
    EXPECT_EQ(pixelAt(after, 50, 4), kGreen);
}

TEST_F(ClippingTest, InvertedShadeCutsAHoleForEveryStencilUntilRemovedByTag) {
    ClippingNode* clip = ClippingNode::create(square(5, 5, 10));
    clip->setInverted(true);
    clip->setAlphaThreshold(0.7f);
    // The tag is the handle for the removal below; the first stencil keeps the invalid tag and so
    // is not hit by it.
    clip->addStencil(square(40, 40, 10, 12336));
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 64, 64));
    // The stencil passed to create counts as the first in the list, hence two after one
    // addStencil.
    ASSERT_EQ(clip->stencils().size(), 2u);

    RenderTarget* target = draw(clip);
    EXPECT_EQ(pixelAt(target, 8, 8), kBlue);   // first hole
    EXPECT_EQ(pixelAt(target, 45, 45), kBlue); // second hole
    EXPECT_EQ(pixelAt(target, 30, 30), kRed);  // shade
    // The first hole spans columns 5..14, so the shade must be back at column 15.
    EXPECT_EQ(pixelAt(target, 15, 8), kRed);

    clip->removeStencilByTag(12336);
    EXPECT_EQ(clip->stencils().size(), 1u);
    EXPECT_EQ(clip->stencilByTag(12336), nullptr);
    // Drawing the same node again shows that the second hole is gone for good and that no mask of
    // the earlier pass is reused.
    target = draw(clip);
    EXPECT_EQ(pixelAt(target, 8, 8), kBlue);
    EXPECT_EQ(pixelAt(target, 45, 45), kRed);

    // A stencil moved far away cuts nothing: the shade covers all.
    clip->stencil()->setPosition(200, 200);
    target = draw(clip);
    EXPECT_EQ(pixelAt(target, 8, 8), kRed);
}

// One threshold with the expected result for the two parts of spot.png. A part that counts as
// stencil leaves a hole, because the node is inverted, and so shows the blue canvas.
struct ThresholdCase {
    float threshold;
    bool ringCut;
    bool centreCut;
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ThresholdCase& c) {
    return out << "threshold " << c.threshold;
}

class ThresholdTest : public ClippingTest, public ::testing::WithParamInterface<ThresholdCase> {};

// spot.png: 8 x 8 white, the centre 4 x 4 opaque, the ring around it at alpha 100 (0.39).
TEST_P(ThresholdTest, StencilPixelsCountWhereAlphaExceedsTheThreshold) {
    const ThresholdCase& c = GetParam();
    Sprite* spot = Sprite::create("spot.png");
    spot->setScale(4); // 32 x 32 around (32, 32): ring 16..24, centre 24..40
    spot->setPosition(32, 32);
    ClippingNode* clip = ClippingNode::create(spot);
    clip->setInverted(true);
    clip->setAlphaThreshold(c.threshold);
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 64, 64));
    RenderTarget* target = draw(clip);
    // Pixel (18, 32) lies in the ring and (32, 32) in the centre, while (5, 5) is outside the
    // sprite and must stay shaded whatever the threshold.
    EXPECT_EQ(pixelAt(target, 18, 32), c.ringCut ? kBlue : kRed) << c.threshold;
    EXPECT_EQ(pixelAt(target, 32, 32), c.centreCut ? kBlue : kRed) << c.threshold;
    EXPECT_EQ(pixelAt(target, 5, 5), kRed) << c.threshold;
}

// At 0.7 the ring's 0.39 falls short and stays red; at 0.3 it exceeds the threshold and is cut.
// The two ends of the range are cases of their own: at 1.0 no alpha could exceed the threshold,
// yet the whole sprite is expected to count as stencil.
INSTANTIATE_TEST_SUITE_P(Thresholds, ThresholdTest,
                         ::testing::Values(ThresholdCase{0.7f, false, true}, ThresholdCase{0.3f, true, true},
                                           ThresholdCase{1.0f, true, true}, ThresholdCase{0.0f, true, true}),
                         [](const ::testing::TestParamInfo<ThresholdCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // threshold is written as a whole percentage. Adding 0.5 rounds to
                             // the nearest number, which gives percent70 even if 0.7f * 100 falls
                             // just under 70.
                             return "percent" +
                                    std::to_string(static_cast<int>(info.param.threshold * 100 + 0.5f));
                         });

TEST_F(ClippingTest, WithoutStencilsChildrenAreDrawnWhole) {
    // An empty stencil list means no clipping at all in both modes, rather than an empty mask that
    // would hide everything when not inverted.
    ClippingNode* clip = ClippingNode::create();
    clip->setInverted(true);
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 64, 64));
    EXPECT_EQ(pixelAt(draw(clip), 32, 32), kRed);
    clip->setInverted(false);
    EXPECT_EQ(pixelAt(draw(clip), 32, 32), kRed);
}

TEST_F(ClippingTest, NestedClippingNodesClipToBothStencils) {
    // The outer square covers 0..39 and the inner one 20..59, so only 20..39 lies in both. The
    // inner node has to narrow the outer mask, not replace it, or (50, 50) would turn red.
    ClippingNode* outer = ClippingNode::create(square(0, 0, 40));
    ClippingNode* inner = ClippingNode::create(square(20, 20, 40));
    inner->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 64, 64));
    outer->addChild(inner);
    RenderTarget* target = draw(outer);
    EXPECT_EQ(pixelAt(target, 30, 30), kRed);
    EXPECT_EQ(pixelAt(target, 10, 10), kBlue); // outer only
    EXPECT_EQ(pixelAt(target, 50, 50), kBlue); // inner only
}

TEST_F(ClippingTest, StencilsEnterAndLeaveTheStageWithTheClippingNode) {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    // One frame is run first so that the scene is on stage before the clipping node joins it.
    frames(1);
    ClippingNode* clip = ClippingNode::create(square(0, 0, 10));
    Node* first = clip->stencil();
    EXPECT_FALSE(first->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(first->isRunning());

    Node* later = square(20, 20, 10, 7);
    // A stencil added while the node is already running has to enter at once, as no later event
    // would tell it to.
    clip->addStencil(later);
    EXPECT_TRUE(later->isRunning());
    // Holds a reference across the removal, so that the stencil can still be asked for its state
    // afterwards.
    RefPtr<Node> keep(later);
    clip->removeStencilByTag(7);
    EXPECT_FALSE(later->isRunning());

    clip->removeFromParent();
    EXPECT_FALSE(first->isRunning());
}

} // namespace

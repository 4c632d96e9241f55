/*
 * Checks when the director carries out scene changes, in which order scenes hear of them, and how
 * a view maps the design size to the screen. Run, push, pop and replace only file a request; the
 * next frame applies it, so the tests ask, step with frames(n), then compare. Recording scenes
 * write each callback to a shared journal, which is cleared between steps so that a comparison
 * covers one change, including its order and the absence of extra calls. Scenes needed after the
 * director lets go of them are held in a RefPtr. A table of cases covers the resolution policies.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "Recorder.h"
#include "engine/base/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

using engine::Director;
using engine::ResolutionPolicy;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using scene_tests::Journal;
using scene_tests::RecordingScene;

namespace {

// The director is one global instance: a view or frame interval set by a test is stored there, not
// in this fixture.
class DirectorTest : public testing_support::EngineTest {
protected:
    // Outlives the test body: the director's reset at tear-down still records exits.
    Journal journal_;
    Director& director() { return Director::instance(); }
};

TEST_F(DirectorTest, SceneChangesTakeEffectAtTheNextTick) {
    Journal& journal = journal_;
    RecordingScene* a = RecordingScene::create("a", &journal);
    RecordingScene* b = RecordingScene::create("b", &journal);
    RecordingScene* c = RecordingScene::create("c", &journal);
    // Scenes waiting their turn would otherwise go with the first frame's pool.
    engine::RefPtr<Scene> keepA(a), keepB(b), keepC(c);
    int aTicks = 0;
    // Counts the frames in which a's timers run, which shows whether a scene change comes before
    // or after the timers of the same frame.
    a->schedule([&](float) { ++aTicks; }, "a");

    director().runWithScene(a);
    EXPECT_EQ(director().runningScene(), nullptr);
    frames(1);
    EXPECT_EQ(director().runningScene(), a);
    EXPECT_EQ(journal, (Journal{"a enter", "a finish"}));
    // The scene enters before the timers run, so its first frame already ticks it.
    EXPECT_EQ(aTicks, 1);

    // Push: the scene underneath exits but keeps its timers for its return.
    journal.clear();
    director().pushScene(b);
    EXPECT_EQ(director().runningScene(), a);
    frames(1);
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_EQ(director().sceneStackSize(), 2u);
    EXPECT_EQ(journal, (Journal{"a exitStart", "a exit", "b enter", "b finish"}));
    // The push is applied before the timers of that frame, so a, now underneath, gets no further
    // tick. No "a cleanup" is recorded either, and that is why its timer is still scheduled.
    EXPECT_EQ(aTicks, 1);
    EXPECT_TRUE(a->isScheduled("a"));

    // Pop: the popped scene is cleaned up, the one underneath comes back.
    journal.clear();
    director().popScene();
    EXPECT_EQ(director().runningScene(), b);
    frames(1);
    EXPECT_EQ(director().runningScene(), a);
    EXPECT_EQ(journal, (Journal{"b exitStart", "b exit", "b cleanup", "a enter", "a finish"}));
    // The timer goes on in the same frame in which a returns, without being scheduled again.
    EXPECT_EQ(aTicks, 2);

    // Replace: the replaced scene is cleaned up.
    journal.clear();
    director().replaceScene(c);
    frames(1);
    EXPECT_EQ(director().runningScene(), c);
    EXPECT_EQ(director().sceneStackSize(), 1u);
    EXPECT_EQ(journal, (Journal{"a exitStart", "a exit", "a cleanup", "c enter", "c finish"}));
    // Cleanup removes the timers. The scene can still be asked about them because keepA holds it.
    EXPECT_FALSE(a->isScheduled("a"));
}

TEST_F(DirectorTest, PoppingTheLastSceneEmptiesTheStage) {
    Journal& journal = journal_;
    RecordingScene* a = RecordingScene::create("a", &journal);
    director().runWithScene(a);
    frames(1);
    journal.clear();
    director().popScene();
    frames(1);
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(director().sceneStackSize(), 0u);
    EXPECT_EQ(journal, (Journal{"a exitStart", "a exit", "a cleanup"}));

    // Nothing left to pop; a new first scene may run.
    engine::LogCapture log;
    // Refused during the call itself, so the message is there without stepping a frame.
    director().popScene();
    EXPECT_TRUE(log.contains("Failed to pop scene"));
    director().runWithScene(Scene::create());
    frames(1);
    EXPECT_NE(director().runningScene(), nullptr);
}

TEST_F(DirectorTest, SecondRunWithSceneIsRefused) {
    engine::LogCapture log;
    Scene* a = Scene::create();
    director().runWithScene(a);
    // Refused although no frame has passed: a scene that is still waiting for its first tick
    // already counts.
    director().runWithScene(Scene::create());
    frames(1);
    EXPECT_EQ(director().runningScene(), a);
    EXPECT_TRUE(log.contains("a scene is already running"));
}

TEST_F(DirectorTest, PushThenPopInOneFrameLeavesTheSceneAlone) {
    Journal& journal = journal_;
    RecordingScene* a = RecordingScene::create("a", &journal);
    director().runWithScene(a);
    frames(1);
    journal.clear();
    director().pushScene(Scene::create());
    // The pop takes back the scene just pushed, not the one on stage. When the tick comes nothing
    // has changed, so a gets no exit or enter.
    director().popScene();
    frames(1);
    EXPECT_EQ(director().runningScene(), a);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DirectorTest, FadeTransitionCallsEnterAndExitInOrderOverTicks) {
    Journal& journal = journal_;
    RecordingScene* a = RecordingScene::create("a", &journal);
    RecordingScene* b = RecordingScene::create("b", &journal);
    engine::RefPtr<Scene> keepB(b);
    director().runWithScene(a);
    frames(1);
    journal.clear();

    engine::FadeTransition* fade = engine::FadeTransition::create(0.5f, b, engine::Color3B::white());
    ASSERT_NE(fade, nullptr);
    director().replaceScene(fade);
    // Frame numbers of the callbacks, counted from the replace.
    std::vector<std::pair<int, std::string>> seen;
    int maxOpacity = 0, opacityAtEnd = -1;
    for (int frame = 1; frame <= 40; ++frame) {
        // Entries from this index on were written by the coming frame, which is how each callback
        // gets its frame number.
        std::size_t before = journal.size();
        frames(1);
        for (std::size_t i = before; i < journal.size(); ++i) seen.emplace_back(frame, journal[i]);
        // Once the handover is done the fade may be gone. Comparing pointers first means it is
        // only dereferenced while the director still runs it.
        if (director().runningScene() == fade) {
            const engine::Node* overlay = fade->children().at(0);
            maxOpacity = std::max<int>(maxOpacity, overlay->opacity());
            // Ends up as the last value seen while the fade was on stage. It starts at -1, so a
            // fade that was never seen cannot pass for one that ended clear.
            opacityAtEnd = overlay->opacity();
        }
    }
    // Thirty frames of 1/60 s make the half second; the handover is the frame after.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "a exitStart"}, {1, "b enter"}, {31, "a exit"}, {31, "a cleanup"}, {31, "b finish"}};
    // a stays on stage under the fade from frame 1 to frame 31: it hears exitStart when the fade
    // begins but exit only at the handover, and b's finish waits for that same frame.
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_EQ(director().sceneStackSize(), 1u);
    EXPECT_GE(maxOpacity, 250); // through the colour at mid-way
    EXPECT_EQ(opacityAtEnd, 0);
}

TEST_F(DirectorTest, TransitionReplacedMidwayEndsBothOfItsScenes) {
    Journal& journal = journal_;
    RecordingScene* a = RecordingScene::create("a", &journal);
    RecordingScene* b = RecordingScene::create("b", &journal);
    RecordingScene* c = RecordingScene::create("c", &journal);
    engine::RefPtr<Scene> keepB(b), keepC(c);
    director().runWithScene(a);
    frames(1);
    director().replaceScene(engine::FadeTransition::create(1.0f, b));
    // Ten of the fade's 60 frames. By now a has had its exitStart and b its enter, and the clear
    // below drops both entries.
    frames(10);
    journal.clear();
    director().replaceScene(c);
    frames(1);
    // Each scene hears only what it still lacks: a gets no second exitStart, while b gets the full
    // exit sequence although its enter was never followed by a finish.
    EXPECT_EQ(journal,
              (Journal{"a exit", "a cleanup", "b exitStart", "b exit", "b cleanup", "c enter", "c finish"}));
    EXPECT_EQ(director().runningScene(), c);
    // Twice the length of the whole fade, so a handover left pending would have come by now.
    frames(120); // the abandoned fade never hands over
    EXPECT_EQ(director().runningScene(), c);
    EXPECT_FALSE(b->isRunning());
}

TEST_F(DirectorTest, ChildAddedDuringATransitionFinishesWithIt) {
    Journal& journal = journal_;
    director().runWithScene(Scene::create());
    frames(1);
    Scene* b = Scene::create();
    engine::RefPtr<Scene> keepB(b);
    director().replaceScene(engine::FadeTransition::create(0.2f, b));
    // The fade lasts 12 frames, so after two b has entered but not finished. A child added now
    // gets its enter at once, while its finish is held back until b's own.
    frames(2);
    b->addChild(scene_tests::RecordingNode::create("late", &journal));
    EXPECT_EQ(journal, (Journal{"late enter"}));
    frames(20);
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_EQ(journal, (Journal{"late enter", "late finish"}));
}

TEST_F(DirectorTest, TransitionRefusesAMissingScene) {
    engine::LogCapture log;
    // A null target gives a null transition rather than one that would fail later on stage.
    EXPECT_EQ(engine::FadeTransition::create(0.5f, nullptr), nullptr);
    EXPECT_TRUE(log.contains("Failed to make a transition"));
}

TEST_F(DirectorTest, ResetEndsTheRunningScene) {
    Journal& journal = journal_;
    director().runWithScene(RecordingScene::create("a", &journal));
    frames(1);
    journal.clear();
    // Unlike the scene changes above, a reset acts during the call: the exits and the cleanup are
    // in the journal without a frame in between.
    director().reset();
    EXPECT_EQ(journal, (Journal{"a exitStart", "a exit", "a cleanup"}));
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(director().frameCount(), 0u);
}

TEST_F(DirectorTest, StepFramesCountsTimeAtTheFrameInterval) {
    // 30 frames of 1/30 s make one second. The tolerance allows for rounding in the sum, and no
    // scene is needed for time to pass.
    director().setFrameInterval(1.0 / 30);
    director().stepFrames(30);
    EXPECT_EQ(director().frameCount(), 30u);
    EXPECT_NEAR(director().elapsed(), 1.0, 1e-4);
}

// Counts its visits and draws, and notes whether its timer ran before the visit.
class VisitCounter : public engine::Node {
public:
    static VisitCounter* create() {
        auto* node = new VisitCounter();
        node->init();
        node->autorelease();
        return node;
    }
    // Takes over and clears the flag set by update, so updatedBeforeVisit tells whether the timer
    // ran since the previous visit. The base call must stay, as it goes on to draw the node and
    // visit its children.
    void visit(engine::RenderContext& context, const engine::AffineTransform& parentToWorld) override {
        ++visits;
        updatedBeforeVisit = updated;
        updated = false;
        engine::Node::visit(context, parentToWorld);
    }
    void draw(engine::RenderContext&, const engine::AffineTransform&) override { ++draws; }
    // Called only for a node that has asked for it with scheduleUpdate.
    void update(float) override { updated = true; }
    int visits = 0, draws = 0;
    bool updated = false, updatedBeforeVisit = false;
};

TEST_F(DirectorTest, EveryFrameVisitsTheRunningSceneAfterItsTimersWithoutDrawing) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    auto* shown = VisitCounter::create();
    auto* hiddenParent = engine::Node::create();
    hiddenParent->setVisible(false);
    auto* hidden = VisitCounter::create();
    hiddenParent->addChild(hidden);
    scene->addChild(shown);
    scene->addChild(hiddenParent);
    shown->scheduleUpdate();
    frames(3);
    // Three visits in three frames: the scene is already on stage when the first frame makes its
    // pass.
    EXPECT_EQ(shown->visits, 3);
    EXPECT_TRUE(shown->updatedBeforeVisit);
    EXPECT_EQ(shown->draws, 0) << "the frame's own pass rasterises nothing";
    EXPECT_EQ(hidden->visits, 0) << "a hidden node's subtree is skipped, as in a drawing";

    // A picture asked for still draws.
    engine::RenderTarget* target = engine::RenderTarget::create(8, 8);
    ASSERT_NE(target, nullptr);
    target->begin();
    // Draws the node by itself, outside the director's frame. This visit does reach draw, so the
    // zero above comes from the frame's pass and not from the node.
    target->drawNode(shown);
    target->end();
    EXPECT_EQ(shown->draws, 1);
}

// One row of the policy table. The scales are frame size over design size; visible and origin are
// the expected part of the design area that shows, in design units.
struct PolicyCase {
    const char* what;
    Size frame, design;
    ResolutionPolicy policy;
    float scaleX, scaleY;
    Size visible;
    Vec2 origin;
};
// Found by GoogleTest through the argument's namespace, so that a failing case prints its name
// instead of raw bytes.
void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.what; }

// DirectorTest already derives from a test class, so the parameter comes in through the interface
// rather than through TestWithParam, which would bring a second test base.
class ViewPolicyTest : public DirectorTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(ViewPolicyTest, ScalesAndVisibleArea) {
    const PolicyCase& c = GetParam();
    engine::View* view = engine::View::create("phone", c.frame);
    view->setDesignResolution(c.design, c.policy);
    director().setView(view);
    EXPECT_NEAR(view->scaleX(), c.scaleX, 1e-3) << c.what;
    EXPECT_NEAR(view->scaleY(), c.scaleY, 1e-3) << c.what;
    // Looser than for the scales, because sizes such as 2048 / 2.4 = 853.33 have no exact float
    // value.
    EXPECT_NEAR(director().visibleSize().width, c.visible.width, 1e-2) << c.what;
    EXPECT_NEAR(director().visibleSize().height, c.visible.height, 1e-2) << c.what;
    EXPECT_TRUE(director().visibleOrigin().nearlyEquals(c.origin, 1e-2f)) << c.what;
    EXPECT_EQ(director().designSize(), c.design) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewPolicyTest,
    ::testing::Values(
        PolicyCase{
            "same shape", {1280, 1920}, {640, 960}, ResolutionPolicy::NoBorder, 2, 2, {640, 960}, {0, 0}},
        // A taller phone: no border crops the sides.
        PolicyCase{"tall no border",
                   {720, 1280},
                   {640, 960},
                   ResolutionPolicy::NoBorder,
                   4.0f / 3,
                   4.0f / 3,
                   {540, 960},
                   {50, 0}},
        PolicyCase{"tall show all",
                   {720, 1280},
                   {640, 960},
                   ResolutionPolicy::ShowAll,
                   1.125f,
                   1.125f,
                   {640, 960},
                   {0, 0}},
        PolicyCase{"tall exact fit",
                   {720, 1280},
                   {640, 960},
                   ResolutionPolicy::ExactFit,
                   1.125f,
                   4.0f / 3,
                   {640, 960},
                   {0, 0}},
        // A wider tablet: no border crops top and bottom.
        PolicyCase{"wide no border",
                   {1536, 2048},
                   {640, 960},
                   ResolutionPolicy::NoBorder,
                   2.4f,
                   2.4f,
                   {640, 2048 / 2.4f},
                   {0, (960 - 2048 / 2.4f) / 2}}),
    scene_tests::caseName<PolicyCase>);

TEST_F(DirectorTest, ViewRefusesEmptySizesAndFallsBackToTheFrame) {
    engine::LogCapture log;
    engine::View* view = engine::View::create("bare", Size(300, 400));
    director().setView(view);
    EXPECT_EQ(director().designSize(), Size(300, 400)); // no design resolution yet
    EXPECT_EQ(director().visibleSize(), Size(300, 400));
    // One zero side is enough to be refused. The call changes nothing, so the view goes on using
    // its frame size as the design size.
    view->setDesignResolution(Size(0, 960), ResolutionPolicy::NoBorder);
    EXPECT_TRUE(log.contains("Failed to set design resolution"));
    EXPECT_EQ(director().designSize(), Size(300, 400));

    // Having no view is allowed: sizes are then zero, and so is the size of a scene created
    // meanwhile.
    director().setView(nullptr);
    EXPECT_EQ(director().view(), nullptr);
    EXPECT_EQ(director().designSize(), Size());
    EXPECT_EQ(director().visibleSize(), Size());
    EXPECT_EQ(Scene::create()->contentSize(), Size());
}

TEST_F(DirectorTest, ScenesAndLayersTakeTheDesignSize) {
    engine::View* view = engine::View::create("phone", Size(720, 1280));
    view->setDesignResolution(Size(640, 960), ResolutionPolicy::NoBorder);
    director().setView(view);
    // Scenes take the full design size, not the visible part, which for this frame and policy is
    // only 540 units wide.
    EXPECT_EQ(Scene::create()->contentSize(), Size(640, 960));
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->contentSize(), Size(640, 960));
    EXPECT_TRUE(layer->ignoresAnchorForPosition());
    // An explicit size replaces the design size, and the colour is split: red, green and blue
    // become the layer's colour and alpha becomes its opacity.
    engine::LayerColor* colour = engine::LayerColor::create(engine::Color4B(10, 20, 30, 40), 50, 60);
    EXPECT_EQ(colour->contentSize(), Size(50, 60));
    EXPECT_EQ(colour->color(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(colour->opacity(), 40);
}

} // namespace

/*
 * Builds screens from small layout files, sends touches at fixed points of a 640 x 960 frame and
 * checks what comes out. A touch goes through the scene to a widget and from there to the layer's
 * handler or to a callback that replaced it, and RecordingLayer keeps the name and type it was
 * given. A layer has to be added to the running scene before touches are sent, while tests of the
 * tree, the lookup or visibility can do without that. The remaining cases cover the timeline, the
 * background picture, files that load nothing or have no timeline, and a layer that is removed by
 * its own handler.
 */
#include "LayerBaseTest.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetKinds.h"

using engine::Vec2;

namespace {

// World centres of the fixture's widgets on a 640 x 960 screen.
constexpr Vec2 kClose(480, 590);
// Lies inside "frame", so this button is not a direct child of the root.
constexpr Vec2 kOk(320, 390);
// Belongs to the button placed directly on the root, which is what separates wiring of direct
// children from wiring of the whole tree.
constexpr Vec2 kCorner(50, 50);
constexpr Vec2 kMusic(180, 590);

// The path needs at least two points, because the first is the press and the last the release.
// Points between them are moves, so three points give one move.
struct TouchCase {
    const char* what;
    std::vector<Vec2> path; // began, moves..., ended
    // Types are 0 for began, 1 for moved, 2 for ended and 3 for cancelled.
    std::vector<Event> events;
};

// Sliding to (600, 900) still reports the move to the button that took the press, but the release
// there arrives as 3 and not as 2. Code that acts on 2 alone therefore ignores a press that slid
// away.
TEST_F(LayerBaseTest, EveryTouchEventOfAWiredButtonReachesOnButtonClick) {
    const TouchCase cases[] = {
        {"tap", {kOk, kOk}, {{"btn_ok", 0}, {"btn_ok", 2}}},
        {"press, move, release",
         {kOk, kOk + Vec2(5, 5), kOk + Vec2(10, 5)},
         {{"btn_ok", 0}, {"btn_ok", 1}, {"btn_ok", 2}}},
        {"slide off and release",
         {kOk, Vec2(600, 900), Vec2(600, 900)},
         {{"btn_ok", 0}, {"btn_ok", 1}, {"btn_ok", 3}}},
        {"nested deeper", {kClose, kClose}, {{"btn_close", 0}, {"btn_close", 2}}},
        {"on the root", {kCorner, kCorner}, {{"btn_corner", 0}, {"btn_corner", 2}}},
        {"on no button", {Vec2(600, 200), Vec2(600, 200)}, {}},
    };
    for (const TouchCase& c : cases) {
        RecordingLayer* layer = RecordingLayer::create("csb/popup.csb");
        ASSERT_NE(layer, nullptr);
        scene_->addChild(layer);
        engine::inject::touchBegan(c.path.front());
        // Stops before the last point, which is kept for the release; a tap with two points runs
        // the loop zero times.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) engine::inject::touchMoved(c.path[i]);
        engine::inject::touchEnded(c.path.back());
        EXPECT_EQ(layer->buttons, c.events) << c.what;
        EXPECT_TRUE(layer->boxes.empty()) << c.what;
        // The next case loads the same layout at the same place, so this layer must be gone before
        // its touches are sent.
        layer->removeFromParent();
    }
}

// For a check box the number is the new state, 1 for checked and 0 for unchecked, and not a touch
// phase. A tap therefore gives one event here, where a button gives two.
TEST_F(LayerBaseTest, ACheckBoxReportsItsNewStateToOnCheckBoxClick) {
    RecordingLayer* layer = RecordingLayer::create("csb/popup.csb");
    scene_->addChild(layer);
    engine::inject::tap(kMusic);
    engine::inject::tap(kMusic);
    const std::vector<Event> expected = {{"cb_music", 1}, {"cb_music", 0}};
    EXPECT_EQ(layer->boxes, expected);
    EXPECT_TRUE(layer->buttons.empty());
}

TEST_F(LayerBaseTest, TheBaseHandlersOnlyLog) {
    StudioLayer* layer = StudioLayer::createWithCSB("csb/popup.csb");
    scene_->addChild(layer);
    engine::LogCapture log;
    engine::inject::tap(kOk);
    engine::inject::tap(kMusic);
    int lines = 0;
    // Counts exact matches, so other lines logged during the taps do not disturb the result.
    for (const std::string& line : log.lines()) lines += line == "do something here..." ? 1 : 0;
    EXPECT_EQ(lines, 3); // began and ended of the button, one check-box change
}

TEST_F(LayerBaseTest, TheLayoutSitsInTheInterfaceLayerSizedToTheScreen) {
    // Set before the layer is created, since the root takes its size while loading. SetUp puts
    // back 640 x 960 for the next test.
    vimbaFramework::SCREEN_SIZE = engine::Size(640, 1136);
    StudioLayer* layer = StudioLayer::createWithCSB("csb/popup.csb");
    ASSERT_NE(layer, nullptr);
    engine::Node* root = layer->getRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), layer->getUILayer());
    EXPECT_EQ(root->localZOrder(), 100);
    EXPECT_EQ(root->tag(), 0);
    // The root follows SCREEN_SIZE, while the three child layers checked below stay at 640 x 960.
    // The centre of the taller root is 1136 / 2 = 568.
    EXPECT_EQ(root->contentSize(), engine::Size(640, 1136));
    // The frame is kept at the centre by its layout component.
    EXPECT_EQ(layer->findViewByName<engine::Node*>(root, "frame")->position(), Vec2(320, 568));

    // The three child layers, full size at the origin.
    const std::pair<engine::Layer*, int> layers[] = {
        {layer->getBgLayer(), 0}, {layer->getContentLayer(), 50}, {layer->getUILayer(), 100}};
    // The z-orders 0, 50 and 100 draw the background first, then the content, then the interface
    // on top.
    for (const auto& [child, z] : layers) {
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->parent(), layer);
        EXPECT_EQ(child->localZOrder(), z);
        EXPECT_EQ(child->position(), Vec2(0, 0));
        EXPECT_EQ(child->contentSize(), engine::Size(640, 960));
    }
}

TEST_F(LayerBaseTest, TheTimelineRunsOnTheRootAndPlaysItsAnimations) {
    StudioLayer* layer = StudioLayer::createWithCSB("csb/popup.csb");
    scene_->addChild(layer);
    engine::Timeline* timeline = layer->getTimeline();
    ASSERT_NE(timeline, nullptr);
    engine::Node* frame = layer->getRootNode()->findByName("frame");

    int ended = 0;
    // The lambda refers to a local variable; it is replaced further down, before the second
    // animation is played.
    timeline->setLastFrameCallback([&ended] { ++ended; });
    ASSERT_TRUE(timeline->play("in", false));
    // Read before any frame has run: play applies the first frame of "in" at once, so the popup
    // does not flash at full opacity.
    EXPECT_EQ(frame->opacity(), 0);
    frames(10);
    EXPECT_EQ(frame->opacity(), 255);
    EXPECT_EQ(ended, 1);

    // A popup closing itself from the last frame of "out".
    timeline->setLastFrameCallback([layer] { layer->removeFromParent(); });
    timeline->play("out", false);
    frames(8);
    // After eight frames the layer is still on the scene, and the ninth is the last frame of "out"
    // and removes it.
    EXPECT_EQ(layer->parent(), scene_);
    frames(1);
    // The scene is asked and not the layer, because the removal may have destroyed the layer and
    // its timeline.
    EXPECT_EQ(scene_->childCount(), 0u);
}

TEST_F(LayerBaseTest, AFileThatLoadsNothingLeavesAnEmptyScreen) {
    engine::LogCapture log;
    RecordingLayer* layer = RecordingLayer::create("csb/missing.csb");
    // A layout that cannot be loaded is no failure of create: the layer exists with its child
    // layers, so callers have to test the root for null.
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getRootNode(), nullptr);
    EXPECT_EQ(layer->getTimeline(), nullptr);
    EXPECT_EQ(layer->getUILayer()->childCount(), 0u);
    EXPECT_TRUE(log.contains("csb/missing.csb"));

    // A file without a timeline still gives a wired root.
    RecordingLayer* still = RecordingLayer::create("csb/still.csb");
    scene_->addChild(still);
    EXPECT_EQ(still->getTimeline(), nullptr);
    engine::inject::tap(Vec2(320, 480));
    // The button at the centre of this layout reports began and ended, so wiring does not depend
    // on a timeline.
    EXPECT_EQ(still->buttons.size(), 2u);
}

// The lookup needs both the name and the kind to fit. "btn_ok" exists but is null as a TextWidget,
// and "badge" is found as a Sprite but not as a Widget. A base kind is accepted, as with "title"
// taken as a Widget.
TEST_F(LayerBaseTest, FindViewByNameGivesTheNodeOnlyAsItsOwnKind) {
    StudioLayer* layer = StudioLayer::createWithCSB("csb/popup.csb");
    engine::Node* root = layer->getRootNode();

    EXPECT_NE(layer->findViewByName<engine::Button*>(root, "btn_ok"), nullptr);
    EXPECT_EQ(layer->findViewByName<engine::TextWidget*>(root, "btn_ok"), nullptr);
    EXPECT_NE(layer->findViewByName<engine::TextWidget*>(root, "title"), nullptr);
    EXPECT_NE(layer->findViewByName<engine::CheckBox*>(root, "cb_music"), nullptr);
    EXPECT_NE(layer->findViewByName<engine::Panel*>(root, "frame"), nullptr);
    EXPECT_NE(layer->findViewByName<engine::Widget*>(root, "title"), nullptr);
    EXPECT_NE(layer->findViewByName<engine::Sprite*>(root, "badge"), nullptr);
    EXPECT_EQ(layer->findViewByName<engine::Widget*>(root, "badge"), nullptr);
    EXPECT_EQ(layer->findViewByName<engine::Node*>(root, "nothing"), nullptr);
    // A null start node gives null, so the result of getRootNode can be passed on unchecked.
    EXPECT_EQ(layer->findViewByName<engine::Node*>(nullptr, "btn_ok"), nullptr);
    // The root itself is searched first.
    EXPECT_EQ(layer->findViewByName<engine::Node*>(root, "popup"), root);
    // The layer's own tree: its interface layer holds the root.
    EXPECT_EQ(layer->findViewByName<engine::Button*>(layer, "btn_close"),
              layer->findViewByName<engine::Button*>(root, "btn_close"));
}

TEST_F(LayerBaseTest, FindViewByNameGivesAFoundWidgetTheCallback) {
    RecordingLayer* layer = RecordingLayer::create("csb/popup.csb");
    scene_->addChild(layer);
    std::vector<int> types;
    // Shared by both lookups, so a callback wrongly given to "btn_close" would show up as extra
    // numbers.
    auto record = [&types](engine::Ref*, int type) { types.push_back(type); };

    // Found as a node, it is still a widget and takes the callback.
    ASSERT_NE(layer->findViewByName<engine::Node*>(layer->getRootNode(), "btn_ok", record), nullptr);
    // Of another kind: null, and the widget keeps its listener.
    EXPECT_EQ(layer->findViewByName<engine::TextWidget*>(layer->getRootNode(), "btn_close", record), nullptr);

    engine::inject::tap(kOk);
    engine::inject::tap(kClose);
    EXPECT_EQ(types, (std::vector<int>{0, 2}));
    // The callback takes the place of the layer's handler and is not added to it: the tap on
    // "btn_ok" is missing here.
    EXPECT_EQ(layer->buttons, (std::vector<Event>{{"btn_close", 0}, {"btn_close", 2}}));
}

TEST_F(LayerBaseTest, WiringCanBeReplacedForATreeOrForDirectChildren) {
    RecordingLayer* layer = RecordingLayer::create("csb/popup.csb");
    scene_->addChild(layer);
    engine::Node* root = layer->getRootNode();
    std::vector<std::string> own;
    // Keeps releases only, so a tap adds one name.
    auto mine = [&own](engine::Ref* sender, int type) {
        if (type == 2) own.push_back(dynamic_cast<engine::Node*>(sender)->name());
    };

    // Direct children only: the corner button, not the ones in the frame.
    layer->setBtnClickCall(root, mine);
    engine::inject::tap(kCorner);
    engine::inject::tap(kOk);
    EXPECT_EQ(own, (std::vector<std::string>{"btn_corner"}));
    // "btn_ok" was not reached by setBtnClickCall and still reports to the layer, while the corner
    // button no longer does.
    EXPECT_EQ(layer->buttons, (std::vector<Event>{{"btn_ok", 0}, {"btn_ok", 2}}));

    // The whole tree, and back to the layer's handler with an empty function.
    layer->setClickForBtns(root, mine);
    engine::inject::tap(kOk);
    EXPECT_EQ(own.back(), "btn_ok");
    // Removes the events of "btn_ok" from above, so the next comparison sees the corner button
    // alone.
    layer->buttons.clear();
    layer->setClickForBtns(root, nullptr);
    engine::inject::tap(kCorner);
    EXPECT_EQ(layer->buttons, (std::vector<Event>{{"btn_corner", 0}, {"btn_corner", 2}}));

    // Check boxes likewise; the sound-only listener reports nothing.
    std::vector<int> boxTypes;
    // The box is unchecked after loading, so the first tap reports 1.
    layer->setClickForCheckBoxs(root, [&boxTypes](engine::Ref*, int type) { boxTypes.push_back(type); });
    engine::inject::tap(kMusic);
    EXPECT_EQ(boxTypes, (std::vector<int>{1}));
    // Both forms of the call take the callback off the box. The two later taps leave boxTypes at
    // its single entry and do not reach the layer either.
    layer->setMusicClick("cb_music");
    engine::inject::tap(kMusic);
    layer->setMusicClick("cb_music", "unused");
    engine::inject::tap(kMusic);
    EXPECT_EQ(boxTypes, (std::vector<int>{1}));
    EXPECT_TRUE(layer->boxes.empty());
}

// Loading wires the widgets present at that time, so a button added later stays silent until it is
// wired by hand.
TEST_F(LayerBaseTest, WidgetsAddedAfterLoadingAreNotWired) {
    RecordingLayer* layer = RecordingLayer::create("csb/popup.csb");
    scene_->addChild(layer);
    engine::Button* late = engine::Button::create();
    late->setName("btn_late");
    late->setContentSize(engine::Size(100, 100));
    late->setPosition(Vec2(550, 150));
    layer->getRootNode()->addChild(late);
    engine::inject::tap(Vec2(550, 150));
    EXPECT_TRUE(layer->buttons.empty());
    // setClickForBtns includes the node it is given, not just its children, so the button itself
    // can be passed.
    layer->setClickForBtns(late, nullptr);
    engine::inject::tap(Vec2(550, 150));
    EXPECT_EQ(layer->buttons, (std::vector<Event>{{"btn_late", 0}, {"btn_late", 2}}));
}

TEST_F(LayerBaseTest, AHandlerMayCloseItsOwnLayer) {
    // Closing on the release drops the last reference to the layer while its
    // handler runs; the click-sound hook after it must still be safe.
    struct ClosingLayer : RecordingLayer {
        void onButtonClick(engine::Ref* sender, int type) override {
            // Recording comes first because the members of the layer may be gone after
            // removeFromParent.
            RecordingLayer::onButtonClick(sender, type);
            if (type == 2) removeFromParent();
        }
    };
    // Built with new and not with create, because create would leave a reference in the
    // autorelease pool and the layer would outlive its handler.
    auto* layer = new ClosingLayer();
    ASSERT_TRUE(layer->initWithCSBFile("csb/popup.csb"));
    scene_->addChild(layer);
    // Gives up the reference from new, so the scene holds the last one.
    layer->release();
    engine::inject::tap(kOk);
    EXPECT_EQ(scene_->childCount(), 0u);
}

TEST_F(LayerBaseTest, TheBackgroundIsMadeOnceAndThenRepainted) {
    vimbaFramework::SCREEN_SIZE = engine::Size(640, 1136);
    StudioLayer* layer = StudioLayer::createWithCSB("csb/popup.csb");
    layer->setBackground("ui/bg_blue.png");
    ASSERT_EQ(layer->getBgLayer()->childCount(), 1u);
    auto* sprite = dynamic_cast<engine::Sprite*>(layer->getBgLayer()->children().front());
    ASSERT_NE(sprite, nullptr);
    // Half of 640 x 1136, so the picture is centred on the screen size and not on the 960 high
    // layer that holds it.
    EXPECT_EQ(sprite->position(), Vec2(320, 568));
    EXPECT_EQ(sprite->localZOrder(), 0);
    EXPECT_EQ(sprite->tag(), 0);
    EXPECT_EQ(sprite->picturePath(), "ui/bg_blue.png");

    layer->setBackground("ui/bg_red.png");
    ASSERT_EQ(layer->getBgLayer()->childCount(), 1u);
    // The same sprite must come back with a new picture; a new sprite for each call would pile up
    // in the background layer.
    EXPECT_EQ(layer->getBgLayer()->children().front(), sprite);
    EXPECT_EQ(sprite->picturePath(), "ui/bg_red.png");
}

TEST_F(LayerBaseTest, AnOlderWidgetFileIsShownAsItIs) {
    StudioLayer* layer = StudioLayer::create("widgets/old.json");
    ASSERT_NE(layer, nullptr);
    engine::Node* root = layer->getRootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), layer->getUILayer());
    // The root keeps the size from its file and is not stretched to 640 x 960 as a layout root is.
    EXPECT_EQ(root->contentSize(), engine::Size(300, 600));
    EXPECT_EQ(layer->getTimeline(), nullptr);
    // Not wired: its button keeps no listener.
    EXPECT_FALSE(
        static_cast<bool>(layer->findViewByName<engine::Button*>(root, "btn_item")->touchCallback()));
}

TEST_F(LayerBaseTest, IsNodeVisiableLooksAtEveryAncestor) {
    StudioLayer* layer = StudioLayer::createWithCSB("csb/popup.csb");
    engine::Node* ok = layer->getRootNode()->findByName("btn_ok");
    // The layer was not added to a scene, so being on stage is not part of the answer.
    EXPECT_TRUE(layer->isNodeVisiable(ok));
    layer->getRootNode()->findByName("frame")->setVisible(false);
    // The button's own flag is untouched; hiding its ancestor is enough.
    EXPECT_FALSE(layer->isNodeVisiable(ok));
    EXPECT_TRUE(layer->isNodeVisiable(layer->getRootNode()));
    layer->getUILayer()->setVisible(false);
    // The search goes on above the root, up through the interface layer.
    EXPECT_FALSE(layer->isNodeVisiable(layer->getRootNode()));
    EXPECT_FALSE(layer->isNodeVisiable(nullptr));
}

} // namespace

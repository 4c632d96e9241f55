// The one popup flow and the amount popup on a small layout: the running scene
// or a log line, the entrance sound before or after "in", the first closing
// press only, "out" then removal then what follows it, and the amount popup's
// sprites, text, z-order and removal at the last frame of "in".
#include "LayerBaseTest.h"

#include <functional>

#include "VimbaFramework/LayerBase/AmountPopup.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"

using engine::Vec2;

namespace {

// Layouts here are added by hand instead of through a layer class, so the static helpers of
// PopupFlow can be tried on a bare node and its timeline.
class PopupFlowTest : public LayerBaseTest {
protected:
    // A popup loaded from the layout onto the scene, its timeline running on it.
    engine::Node* addPopup(const char* layout) {
        engine::Node* popup = engine::LayoutReader::load(layout);
        // EXPECT is used because the ASSERT macros return void and cannot stand in a function that
        // gives back a node.
        EXPECT_NE(popup, nullptr) << layout;
        scene_->addChild(popup, PopupFlow::kTopZOrder);
        timeline = engine::LayoutReader::loadTimeline(layout);
        if (timeline) popup->runAction(timeline);
        return popup;
    }
    // Belongs to the popup added last. Each addPopup call overwrites it, and it is null when the
    // layout has no timeline.
    engine::Timeline* timeline = nullptr;
};

// The format arguments matter only on the failing path: with 7 the logged line ends in "for 7".
TEST_F(PopupFlowTest, ARunningSceneIsGivenWithoutALogLineAndItsAbsenceIsLogged) {
    {
        engine::LogCapture log;
        EXPECT_EQ(PopupFlow::runningScene("Foo::show no running scene for %d", 7), scene_);
        EXPECT_TRUE(log.lines().empty());
    }
    engine::Director::instance().reset();
    // Created after the reset, so the comparison with exactly one line sees what runningScene logs
    // and nothing the reset may log.
    engine::LogCapture log;
    EXPECT_EQ(PopupFlow::runningScene("Foo::show no running scene for %d", 7), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Foo::show no running scene for 7"});
}

// heardAtIn is what had sounded when the event "in" fired, heardAfter what had sounded once playIn
// returned. For SOUND_AFTER_IN the first is empty and the second holds the sound; for
// SOUND_BEFORE_IN both hold it.
TEST_F(PopupFlowTest, TheEntranceSoundComesBeforeOrAfterInStarts) {
    struct Case {
        const char* sound;
        PopupFlow::SoundAt when;
        std::vector<std::string> heardAtIn, heardAfter;
    } const cases[] = {
        {PopupFlow::kPopSound, PopupFlow::SOUND_AFTER_IN, {}, {PopupFlow::kPopSound}},
        {PopupFlow::kPopSound, PopupFlow::SOUND_BEFORE_IN, {PopupFlow::kPopSound}, {PopupFlow::kPopSound}},
        {"sound/ui/pay_to_unlock.mp3",
         PopupFlow::SOUND_BEFORE_IN,
         {"sound/ui/pay_to_unlock.mp3"},
         {"sound/ui/pay_to_unlock.mp3"}},
        {nullptr, PopupFlow::SOUND_AFTER_IN, {}, {}},
    };
    for (const Case& c : cases) {
        addPopup(AmountPopup::kLayoutFile); // frame 0 of its "in" has the event "in"
        // The placeholder tells an event that never fired apart from one that fired in silence,
        // which gives an empty list.
        std::vector<std::string> heardAtIn{"<no event>"};
        // No frame is run between playIn and the checks, so the event of frame 0 has to fire
        // inside playIn itself.
        timeline->setFrameEventCallback([&](engine::Node*, const std::string& event, int) {
            if (event == "in") heardAtIn = effectsPlayed();
        });
        // Sounds of the case before would otherwise be counted in this one.
        clearEffects();
        PopupFlow::playIn(timeline, c.sound, c.when);
        EXPECT_EQ(heardAtIn, c.heardAtIn) << (c.sound ? c.sound : "no sound");
        EXPECT_EQ(effectsPlayed(), c.heardAfter);
        EXPECT_TRUE(timeline->isPlaying());
    }
    clearEffects();
    PopupFlow::playIn(nullptr); // no timeline: the sound alone
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{PopupFlow::kPopSound});
}

// A counting press gives back the sender as a button and any other gives null. The check box ends
// its touch too but is refused for its kind.
TEST_F(PopupFlowTest, OnlyAnEndedPressOnAButtonBeforeClosingCounts) {
    engine::Node* popup = addPopup("csb/popup.csb");
    engine::Ref* button = find(popup, "btn_ok");
    engine::Ref* box = find(popup, "cb_music");
    PopupFlow flow;
    struct Case {
        engine::Ref* sender;
        int type;
        bool counts;
    } const cases[] = {
        {button, engine::kTouchEnded, true},  {button, engine::kTouchBegan, false},
        {button, engine::kTouchMoved, false}, {button, engine::kTouchCancelled, false},
        {box, engine::kTouchEnded, false},    {nullptr, engine::kTouchEnded, false},
    };
    for (const Case& c : cases) EXPECT_EQ(flow.closingPress(c.sender, c.type) != nullptr, c.counts) << c.type;

    // Asking closingPress does not start the closing: the first case counted, and the flow is
    // still open. beginClosing changes the state and gives true just once until reset.
    EXPECT_FALSE(flow.isClosing());
    EXPECT_TRUE(flow.beginClosing());
    EXPECT_FALSE(flow.beginClosing());
    EXPECT_TRUE(flow.isClosing());
    EXPECT_EQ(flow.closingPress(button, engine::kTouchEnded), nullptr);
    flow.reset();
    EXPECT_EQ(flow.closingPress(button, engine::kTouchEnded), button);
}

TEST_F(PopupFlowTest, OutThenRemovalThenWhatFollowsOnceAtTheLastFrameOfOut) {
    // The extra reference keeps the node alive after its removal, so its parent can still be read.
    engine::RefPtr<engine::Node> popup(addPopup("csb/popup.csb"));
    std::vector<std::string> order;
    const bool started = PopupFlow::playOutAndRemove(popup.get(), timeline, [&] {
        // The parent is read inside the callback, which proves that the removal comes first rather
        // than merely in the same frame.
        order.push_back(popup->parent() ? "after, still on stage" : "after removal");
    });
    EXPECT_TRUE(started);
    // One frame short of the end of "out", where neither the removal nor the callback may have
    // happened.
    frames(ScreenTest::framesOf("csb/popup.csb", "out") - 1);
    EXPECT_EQ(popup->parent(), scene_);
    EXPECT_TRUE(order.empty());
    frames(1);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"after removal"});
    // Running on well past the end shows that the callback is not repeated.
    frames(30);
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(PopupFlowTest, WithoutOutTheFinishRunsAtOnce) {
    struct Case {
        const char* layout; // null: no timeline at all
    } const cases[] = {{"csb/still.csb"}, {nullptr}};
    for (const Case& c : cases) {
        engine::RefPtr<engine::Node> popup(c.layout ? addPopup(c.layout) : engine::Node::create());
        if (!c.layout) {
            scene_->addChild(popup.get());
            // addPopup is not called for this case, so the field must be cleared by hand or it
            // would keep the value of the case before.
            timeline = nullptr;
        }
        int finished = 0;
        // False means that nothing was played, yet the callback has already run when the call
        // returns. playOutThen is not given the popup, so the node leaves the scene only with the
        // playOutAndRemove call below.
        EXPECT_FALSE(PopupFlow::playOutThen(timeline, [&] { ++finished; }));
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(PopupFlow::playOutAndRemove(popup.get(), timeline, [&] { ++finished; }));
        EXPECT_EQ(popup->parent(), nullptr);
        EXPECT_EQ(finished, 2);
    }
}

// Only the gold case names an icon and a picture, so in the others the hidden gold sprite keeps
// "ui/bg_red.png". The fitted case differs from the first in z-order and size: its quantity text
// stands at (400, 480) instead of (200, 100).
TEST_F(PopupFlowTest, TheAmountPopupShowsTheAmountWithItsIconAndLeavesAfterIn) {
    struct Case {
        AmountPopup::Options options;
        bool seed, exp, gold; // shown
        const char* goldPicture;
        Vec2 quantityAt;
    };
    AmountPopup::Options exp;
    exp.hidden = {AmountPopup::kSeedIcon, AmountPopup::kGoldIcon};
    AmountPopup::Options gold;
    gold.hidden = {AmountPopup::kSeedIcon, AmountPopup::kExpIcon};
    gold.icon = AmountPopup::kGoldIcon;
    gold.picture = "ui/bg_blue.png";
    AmountPopup::Options fitted = exp;
    fitted.zOrder = 200;
    fitted.fitToVisibleSize = true;
    const Case cases[] = {
        {exp, false, true, false, "ui/bg_red.png", Vec2(200, 100)},
        {gold, false, false, true, "ui/bg_blue.png", Vec2(200, 100)},
        {fitted, false, true, false, "ui/bg_red.png", Vec2(400, 480)},
    };
    for (const Case& c : cases) {
        // Held by a reference because the popup removes itself at the end of "in" and is still
        // asked for its parent afterwards.
        engine::RefPtr<engine::Node> popup(AmountPopup::show(120, c.options));
        ASSERT_NE(popup.get(), nullptr);
        EXPECT_EQ(popup->parent(), scene_);
        EXPECT_EQ(popup->localZOrder(), c.options.zOrder);
        EXPECT_EQ(find(popup.get(), "seed_icon")->isVisible(), c.seed);
        EXPECT_EQ(find(popup.get(), "exp_icon")->isVisible(), c.exp);
        EXPECT_EQ(find(popup.get(), "gold")->isVisible(), c.gold);
        EXPECT_EQ(find<engine::Sprite>(popup.get(), "gold")->picturePath(), c.goldPicture);
        EXPECT_EQ(textOf(popup.get(), "quantity"), "120");
        EXPECT_EQ(find(popup.get(), "quantity")->position(), c.quantityAt);
        playToEnd(AmountPopup::kLayoutFile, "in");
        EXPECT_EQ(popup->parent(), nullptr);
    }
}

TEST_F(PopupFlowTest, NoAmountPopupWithoutARunningScene) {
    engine::Director::instance().reset();
    engine::LogCapture log;
    // Default options are enough here, since the missing scene alone must give null and the log
    // line names the amount.
    EXPECT_EQ(AmountPopup::show(5, AmountPopup::Options()), nullptr);
    EXPECT_TRUE(log.contains("AmountPopup::show no running scene for the amount 5"));
}

} // namespace

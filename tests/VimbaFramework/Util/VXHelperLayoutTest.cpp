// The helper singleton's layout, timeline and widget operations, on the
// helpers layout fixtures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HelperTest.h"
#include "engine/input/Input.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

namespace {

using engine::Vec2;

constexpr const char* kLayout = "csb/helpers.csb";
constexpr const char* kStill = "csb/still.csb";

// Records what a widget touch callback receives.
struct Recorder {
    std::vector<std::pair<std::string, int>> events;
    engine::WidgetTouchCallback callback() {
        return [this](engine::Ref* sender, int phase) {
            auto* node = dynamic_cast<engine::Node*>(sender);
            events.emplace_back(node ? node->name() : "?", phase);
        };
    }
};

class VXHelperLayoutTest : public HelperTest {
protected:
    engine::Node* loadOnStage(const std::string& path = kLayout) {
        engine::Node* root = helper->loadCSB(path);
        if (root) scene->addChild(root);
        return root;
    }
};

TEST_F(VXHelperLayoutTest, FindViewByNameFollowsTheDepthFirstOrderAndGivesOnlyWidgets) {
    engine::Node* root = helper->loadCSB(kLayout);
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* name;
        engine::Node* expected;
    };
    const Case cases[] = {
        {"home", root},                                           // the root itself
        {"dup", root->childByName("holder")->childByName("dup")}, // earlier subtree first
        {"btn_inner", root->childByName("group")->childByName("btn_inner")},
        {"sizer", nullptr}, // a plain node is not a widget
        {"badge", nullptr}, // nor is a sprite
        {"nothing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(helper->findViewByName(root, c.name), c.expected);
    }
    EXPECT_EQ(helper->findViewByName(nullptr, "home"), nullptr);
    EXPECT_TRUE(engine::isTextWidget(helper->findViewByName(root, "dup")));
}

TEST_F(VXHelperLayoutTest, TheTypedSearchCastsAndAttachesOnlyToWidgetsOfTheKind) {
    engine::Node* root = helper->loadCSB(kLayout);
    ASSERT_NE(root, nullptr);
    Recorder recorder;

    EXPECT_NE(helper->findViewByName<engine::Node>(root, "sizer", recorder.callback()), nullptr);
    EXPECT_NE(helper->findViewByName<engine::Sprite>(root, "badge", recorder.callback()), nullptr);
    EXPECT_EQ(helper->findViewByName<engine::Sprite>(root, "btn_top", recorder.callback()), nullptr);

    // The first "dup" is a text: asked for as a button it is not found and keeps no callback.
    auto* firstDup = engine::findAs<engine::TextWidget>(root, "dup");
    ASSERT_NE(firstDup, nullptr);
    EXPECT_EQ(helper->findViewByName<engine::Button>(root, "dup", recorder.callback()), nullptr);
    EXPECT_FALSE(firstDup->touchCallback());

    // A button asked for as a plain node is still a widget and takes the callback.
    engine::Node* top = helper->findViewByName<engine::Node>(root, "btn_top", recorder.callback());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(engine::nodeAs<engine::Widget>(top)->touchCallback());
}

TEST_F(VXHelperLayoutTest, AFoundWidgetReportsTheTouchesOfAPlayer) {
    engine::Node* root = loadOnStage();
    ASSERT_NE(root, nullptr);
    Recorder first, second;
    ASSERT_NE(helper->findViewByName(root, "btn_top", first.callback()), nullptr);
    // A later callback replaces the earlier one.
    ASSERT_NE(helper->findViewByName(root, "btn_top", second.callback()), nullptr);
    // Without a callback the one attached stays.
    ASSERT_NE(helper->findViewByName(root, "btn_top"), nullptr);

    engine::inject::tap(Vec2(500, 800));
    engine::inject::tap(Vec2(100, 100)); // elsewhere
    EXPECT_TRUE(first.events.empty());
    const std::vector<std::pair<std::string, int>> expected = {{"btn_top", 0}, {"btn_top", 2}};
    EXPECT_EQ(second.events, expected);
}

TEST_F(VXHelperLayoutTest, LoadCSBTakesTheSizeOfTheSizingChild) {
    struct Case {
        const char* sizing;
        engine::Size size;
    };
    const Case cases[] = {
        {"", engine::Size(640, 960)},
        {"sizer", engine::Size(300, 200)},
        {"group", engine::Size(400, 300)},
        {"missing", engine::Size(640, 960)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizing);
        engine::Node* root = helper->loadCSB(kLayout, c.sizing);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->contentSize(), c.size);
        EXPECT_EQ(root->runningActionCount(), 0u);
    }
}

TEST_F(VXHelperLayoutTest, AMissingLayoutGivesNullEverywhere) {
    EXPECT_EQ(helper->loadCSB("csb/none.csb"), nullptr);
    EXPECT_TRUE(log.contains("Failed to load layout 'csb/none.csb'"));
    EXPECT_EQ(helper->loadRunCSBAction("csb/none.csb", "in", false, nullptr), nullptr);
    engine::Node* node = engine::Node::create();
    EXPECT_EQ(helper->getActionTimeLine("csb/none.csb", node), nullptr);
    EXPECT_EQ(helper->loadWidgetFromJson("widgets/none.json"), nullptr);
}

TEST_F(VXHelperLayoutTest, GetActionTimeLineRunsTheTimelineOnTheNode) {
    engine::Node* root = loadOnStage();
    ASSERT_NE(root, nullptr);
    engine::Timeline* timeline = helper->getActionTimeLine(kLayout, root);
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(root->runningActionCount(), 1u);
    EXPECT_TRUE(timeline->hasAnimation("in"));

    // Playing is the caller's business; the timeline then drives the nodes.
    engine::Node* top = root->findByName("btn_top");
    ASSERT_TRUE(timeline->play("in", false));
    frames(1);
    EXPECT_GT(top->positionY(), 800);
    frames(12);
    EXPECT_FLOAT_EQ(top->positionY(), 800);

    // A layout without a timeline runs nothing.
    engine::Node* still = helper->loadCSB(kStill);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(helper->getActionTimeLine(kStill, still), nullptr);
    EXPECT_EQ(still->runningActionCount(), 0u);
}

TEST_F(VXHelperLayoutTest, LoadRunCSBActionCallsBackOnceAtTheEndOfTheFirstPass) {
    struct Case {
        const char* animation;
        bool loop;
        int lastFrame; // frames of the first pass
    };
    const Case cases[] = {{"in", false, 11}, {"loop", true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        std::vector<std::pair<engine::Node*, engine::Timeline*>> calls;
        engine::Node* root = helper->loadRunCSBAction(
            kLayout, c.animation, c.loop,
            [&calls](engine::Node* node, engine::Timeline* timeline) { calls.emplace_back(node, timeline); });
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        // The timeline is the root's only action.
        EXPECT_EQ(root->runningActionCount(), 1u);
        frames(c.lastFrame - 2);
        EXPECT_TRUE(calls.empty());
        frames(80); // several passes of the looping animation
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, root);
        ASSERT_NE(calls[0].second, nullptr);
        EXPECT_FALSE(calls[0].second->hasLastFrameCallback());
        EXPECT_EQ(calls[0].second->isPlaying(), c.loop);
        root->removeFromParent();
    }
}

TEST_F(VXHelperLayoutTest, TheOneShotCallbackMayRemoveItsRoot) {
    // A popup closing itself at the end of "out": the root goes while its timeline calls back.
    int calls = 0;
    engine::Node* root =
        helper->loadRunCSBAction(kLayout, "in", false, [&calls](engine::Node* node, engine::Timeline*) {
            ++calls;
            node->removeFromParent();
        });
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(VXHelperLayoutTest, LoadRunCSBActionWithoutTimelineGivesTheBareRoot) {
    bool called = false;
    engine::Node* root = helper->loadRunCSBAction(
        kStill, "in", false, [&called](engine::Node*, engine::Timeline*) { called = true; });
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "still");
    EXPECT_EQ(root->runningActionCount(), 0u);
    scene->addChild(root);
    frames(30);
    EXPECT_FALSE(called);

    // An empty callback is allowed.
    engine::Node* other = helper->loadRunCSBAction(kLayout, "in", false, nullptr);
    ASSERT_NE(other, nullptr);
    scene->addChild(other);
    frames(30);
}

TEST_F(VXHelperLayoutTest, AWidgetFileGivesItsRootWidgetAsRead) {
    engine::Widget* root = helper->loadWidgetFromJson("widgets/old.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "old_root");
    EXPECT_NE(engine::findAs<engine::Button>(root, "btn_old"), nullptr);
    EXPECT_FALSE(engine::findAs<engine::Button>(root, "btn_old")->touchCallback());

    // A layout whose root is not a widget is refused.
    EXPECT_EQ(helper->loadWidgetFromJson(kStill), nullptr);
}

TEST_F(VXHelperLayoutTest, WiringTheTreeReachesTheOutermostWidgetsOrEveryButton) {
    struct Case {
        bool buttons;
        std::vector<std::string> wired;
        std::vector<std::string> unwired;
    };
    const Case cases[] = {
        {false, {"dup", "btn_deep", "group", "btn_top", "img_margin", "img_plain"}, {"btn_inner", "label"}},
        {true, {"btn_deep", "btn_inner", "btn_top"}, {"group", "label", "img_margin", "img_plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons ? "buttons" : "widgets");
        engine::Node* root = helper->loadCSB(kLayout);
        ASSERT_NE(root, nullptr);
        Recorder recorder;
        if (c.buttons)
            helper->setButtonsEvent(root, recorder.callback());
        else
            helper->setWidgetsEvent(root, recorder.callback());
        // The walk covers the children, not the node it starts from.
        EXPECT_FALSE(engine::nodeAs<engine::Widget>(root)->touchCallback());
        for (const std::string& name : c.wired) {
            SCOPED_TRACE(name);
            // The first node of that name, and every widget of that name.
            std::vector<engine::Widget*> found;
            std::vector<engine::Node*> stack = {root};
            while (!stack.empty()) {
                engine::Node* n = stack.back();
                stack.pop_back();
                if (n->name() == name)
                    if (auto* w = engine::nodeAs<engine::Widget>(n)) found.push_back(w);
                for (engine::Node* child : n->children()) stack.push_back(child);
            }
            ASSERT_FALSE(found.empty());
            for (engine::Widget* w : found) {
                if (!c.buttons || engine::isButton(w)) {
                    EXPECT_TRUE(w->touchCallback());
                }
            }
        }
        for (const std::string& name : c.unwired) {
            SCOPED_TRACE(name);
            engine::Widget* w = engine::findAs<engine::Widget>(root, name);
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(w->touchCallback());
        }
    }
    helper->setWidgetsEvent(nullptr, nullptr);
    helper->setButtonsEvent(nullptr, nullptr);
}

TEST_F(VXHelperLayoutTest, AddWidgetEventWiresTheNamedWidgetOnly) {
    engine::Node* root = loadOnStage();
    ASSERT_NE(root, nullptr);
    Recorder recorder;
    helper->addWidgetEvent(root, "btn_inner", recorder.callback());
    helper->addWidgetEvent(root, "missing", recorder.callback());
    helper->addWidgetEvent(root, "sizer", recorder.callback());
    // btn_inner sits at (100, 100) in the group at (100, 100).
    engine::inject::tap(Vec2(200, 200));
    engine::inject::tap(Vec2(500, 800));
    const std::vector<std::pair<std::string, int>> expected = {{"btn_inner", 0}, {"btn_inner", 2}};
    EXPECT_EQ(recorder.events, expected);
}

// Objects from create functions wait in the autorelease pool for a frame
// that these tests never run.
class PoolTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::drain(); }
};
using VXHelperMarginTest = PoolTest;

TEST_F(VXHelperMarginTest, MarginsChangeOnlyTheSidesAskedFor) {
    const float K = VXHelper::kMarginKeep;
    struct Case {
        const char* what;
        bool by;
        float args[4];
        engine::Margin expected;
    };
    const engine::Margin start{10, 20, 30, 40};
    const Case cases[] = {
        {"to, all kept", false, {K, K, K, K}, start},
        {"to, some", false, {1, K, 3, K}, {1, 20, 3, 40}},
        {"to, all", false, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"by, nothing", true, {0, K, 0, K}, start},
        {"by, all", true, {1, -2, 3, -4}, {11, 18, 33, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<engine::Widget> widget(engine::Widget::create());
        widget->setMargin(start);
        if (c.by)
            VXHelper::getInstance()->widgetMarginBy(widget.get(), c.args[0], c.args[1], c.args[2], c.args[3]);
        else
            VXHelper::getInstance()->widgetMarginTo(widget.get(), c.args[0], c.args[1], c.args[2], c.args[3]);
        EXPECT_EQ(widget->margin(), c.expected);

        // Without a layout parameter there is no margin to change, and none is made.
        engine::RefPtr<engine::Widget> bare(engine::Widget::create());
        if (c.by)
            VXHelper::getInstance()->widgetMarginBy(bare.get(), c.args[0], c.args[1], c.args[2], c.args[3]);
        else
            VXHelper::getInstance()->widgetMarginTo(bare.get(), c.args[0], c.args[1], c.args[2], c.args[3]);
        EXPECT_EQ(bare->layoutParameter(), nullptr);
    }
    VXHelper::getInstance()->widgetMarginTo(nullptr, 1, 2, 3, 4);
    VXHelper::getInstance()->widgetMarginBy(nullptr, 1, 2, 3, 4);
}

TEST_F(VXHelperLayoutTest, WidgetMoveByMovesAndThenStoresTheMatchingMargin) {
    struct Case {
        const char* name;
        float duration;
        bool hasParameter;
    };
    const Case cases[] = {
        {"img_margin", 0, true},
        {"img_margin", 0.5f, true},
        {"img_plain", 0, false},
        {"img_plain", 0.5f, false},
    };
    const Vec2 offset(10, -5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.duration > 0 ? " timed" : " at once"));
        engine::Node* root = loadOnStage();
        ASSERT_NE(root, nullptr);
        auto* widget = engine::findAs<engine::Widget>(root, c.name);
        ASSERT_NE(widget, nullptr);
        ASSERT_EQ(widget->layoutParameter() != nullptr, c.hasParameter);
        const Vec2 start = widget->position();
        engine::Action* action = helper->widgetMoveBy(widget, c.duration, offset);
        ASSERT_NE(action, nullptr);
        if (c.duration == 0) {
            // Moved at once; the action moves it no further.
            EXPECT_EQ(widget->position(), start + offset);
        } else {
            EXPECT_EQ(widget->position(), start);
        }
        widget->runAction(action);
        frames(45);
        EXPECT_TRUE(widget->position().nearlyEquals(start + offset, 1e-3f));
        if (c.hasParameter) {
            const engine::Margin expected{10 + 10, 20 + 5, 30 - 10, 40 - 5};
            EXPECT_EQ(widget->margin(), expected);
        } else {
            EXPECT_EQ(widget->layoutParameter(), nullptr);
        }
        root->removeFromParent();
    }
}

} // namespace

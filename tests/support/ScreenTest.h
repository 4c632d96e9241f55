// The screen-test kit: a stage test (engine fixture, a running scene, the
// test folder's fixtures/ as resources) with what a screen test does to and
// reads from a screen, the way a player would.
//
//   class MyScreenTest : public testing_support::ScreenTest {};
//   TEST_F(MyScreenTest, ...) {
//       scene_->addChild(MyLayer::create());
//       playToEnd("csb/my.csb", "in");          // its length read from the layout
//       tapNode(onStage("btn_ok"));             // or dragNode(from, to)
//       EXPECT_EQ(textOf(scene_, "Text_1"), "...");
//       EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/ui/bt_pop.mp3"}));
//   }
//
// Every gardenrobe_test links this kit. Game screens derive from
// screens_test::ScreensTest (ScreensTest.h, LIBS screens_test_support: the
// shipped resources and game database, a language). A test that asserts what
// reached the Android side (ad requests, banner count, analytics events)
// creates a bridge_test::AndroidSide (AndroidSide.h) after its SetUp and is
// built with gardenrobe_test(name JVM SOURCES ... LIBS ...) (tests/CMakeLists.txt).
#pragma once

#include <string>
#include <vector>

#include "StageTest.h"
#include "engine/base/Math.h"
#include "engine/ui/WidgetKinds.h"

namespace engine {
class Timeline;
}

namespace testing_support {

class ScreenTest : public StageTest {
protected:
    // World centre of the node's content.
    static engine::Vec2 centreOf(engine::Node* node);
    // A tap at the node's centre; fails the test for a null node.
    static void tapNode(engine::Node* node);
    // A touch that begins at from's centre and ends at to's (or at the point),
    // in `steps` moves.
    static void dragNode(engine::Node* from, engine::Node* to, int steps = 5);
    static void dragNode(engine::Node* from, engine::Vec2 to, int steps = 5);

    // The first node of that name under root (root first, depth first), as T.
    template <class T = engine::Node>
    static T* find(engine::Node* root, const std::string& name) {
        return engine::findAs<T>(root, name);
    }
    template <class T = engine::Node>
    T* onStage(const std::string& name) const {
        return find<T>(scene_, name);
    }
    // Text of the text widget of that name under root, or "<none>".
    static std::string textOf(engine::Node* root, const std::string& name);
    // Every direct child of the node that is a T.
    template <class T>
    static std::vector<T*> childrenOf(engine::Node* node) {
        std::vector<T*> found;
        for (engine::Node* child : node->children())
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        return found;
    }
    template <class T>
    std::vector<T*> childrenOfScene() const {
        return childrenOf<T>(scene_);
    }

    // The effects played since the last clear, by path, in order.
    static std::vector<std::string> effectsPlayed();
    static void clearEffects();

    // How many frames the animation of the layout file's timeline takes from
    // its start to its last frame (at least 1); fails the test and answers 0
    // when the file or the animation is missing.
    static int framesOf(const std::string& layoutFile, const std::string& animation);
    // Ticks the frames that animation takes, so a popup that started it now
    // has reached its last frame (and run what waits for it).
    void playToEnd(const std::string& layoutFile, const std::string& animation);
};

} // namespace testing_support

// The saved-outfit choice channel: who hears a choice, once each, and a
// listener removed by an earlier one during the same dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "DressUp/CustomSuitDelegateManager.h"

namespace {

struct Listener : CustomSuitDelegate {
    std::vector<long> heard;
    std::function<void()> onHeard;
    void onCustomSuitChooseAction(long id) override {
        heard.push_back(id);
        if (onHeard) onHeard();
    }
};

CustomSuitDelegateManager* channel() { return SingleTon<CustomSuitDelegateManager>::getInstance(); }

void choose(long id) { channel()->dispatchDelegateEvent(&CustomSuitDelegate::onCustomSuitChooseAction, id); }

TEST(CustomSuitChannelTest, AChoiceReachesEachRegisteredListenerOnce) {
    choose(100); // nobody listens: nothing happens
    Listener scene;
    channel()->addDelegate(&scene);
    channel()->addDelegate(&scene);
    choose(1767225600);
    EXPECT_EQ(scene.heard, std::vector<long>{1767225600});
    channel()->removeDelegate(&scene);
    choose(5);
    EXPECT_EQ(scene.heard, std::vector<long>{1767225600});
}

TEST(CustomSuitChannelTest, AListenerRemovedDuringTheDispatchIsNotCalled) {
    Listener pair[2];
    Listener& first = pair[0]; // lower address: served first
    Listener& second = pair[1];
    first.onHeard = [&] { channel()->removeDelegate(&second); };
    channel()->addDelegate(&second);
    channel()->addDelegate(&first);
    choose(7);
    EXPECT_EQ(first.heard, std::vector<long>{7});
    EXPECT_TRUE(second.heard.empty());
    channel()->removeDelegate(&first);
}

} // namespace

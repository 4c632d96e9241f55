/*
 * Exercises two small templates: a shared instance built on first use, and a set of listeners that
 * is called in address order and may change while an event is being sent. Listeners append
 * themselves to the global gCalls, so that list gives the exact call order and is cleared before
 * each dispatch that is checked.
 */
#include "VimbaFramework/Util/DelegateManager.h"
#include "VimbaFramework/Util/SingleTon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int gBuilt = 0;

class Counted : public SingleTon<Counted> {
public:
    Counted() { ++gBuilt; }
    int value = 0;
};

TEST(SingleTonTest, BuildsOnceOnFirstCallAndKeepsState) {
    // Zero here shows that the instance is not built during static initialisation. It requires
    // that nothing has called Counted::getInstance() earlier in the process.
    EXPECT_EQ(gBuilt, 0);
    Counted* first = Counted::getInstance();
    first->value = 7;
    Counted* second = Counted::getInstance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->value, 7);
    EXPECT_EQ(gBuilt, 1);
}

struct Listener;
std::vector<Listener*> gCalls;

struct Listener {
    DelegateManager<Listener>* list = nullptr;
    Listener* toRemove = nullptr;
    Listener* toAdd = nullptr;
    std::string seen;

    // The text arrives by value, so changing it stays local. The add and remove calls run while
    // the dispatch loop is still going, which is the situation ChangesDuringDispatch needs.
    void onEvent(long id, std::string text) {
        gCalls.push_back(this);
        seen = std::to_string(id) + ":" + text;
        text = "changed"; // must not reach the next listener
        if (toRemove) list->removeDelegate(toRemove);
        if (toAdd) list->addDelegate(toAdd);
    }
};

class DelegateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        // Elements of one array have ascending addresses.
        for (Listener& l : ls) l.list = &list;
    }
    void dispatch() { list.dispatchDelegateEvent(&Listener::onEvent, 5, std::string("hi")); }

    DelegateManager<Listener> list;
    Listener ls[4];
};

TEST_F(DelegateManagerTest, EmptyListCallsNothing) {
    dispatch();
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(DelegateManagerTest, CallsInAddressOrderWithOwnCopies) {
    // Registration order 2, 0, 1 differs from address order, so a container that kept insertion
    // order would fail.
    list.addDelegate(&ls[2]);
    list.addDelegate(&ls[0]);
    list.addDelegate(&ls[1]);
    dispatch();
    EXPECT_EQ(gCalls, (std::vector<Listener*>{&ls[0], &ls[1], &ls[2]}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ls[i].seen, "5:hi");
}

TEST_F(DelegateManagerTest, AddingTwiceRegistersOnce) {
    list.addDelegate(&ls[0]);
    list.addDelegate(&ls[0]);
    dispatch();
    EXPECT_EQ(gCalls.size(), 1u);
    // One removal is enough after two adds, because the second add registered nothing new.
    list.removeDelegate(&ls[0]);
    list.removeDelegate(&ls[3]); // not registered: harmless
    gCalls.clear();
    dispatch();
    EXPECT_TRUE(gCalls.empty());
}

// Dispatch walks the live set forwards. A listener removed ahead of the current one is skipped,
// one added ahead is still called, and one added behind waits for the next event: when listener 2
// adds listener 0, the calls are 1, 2, 3. A listener that removes itself must not break the step
// to the next.
TEST_F(DelegateManagerTest, ChangesDuringDispatch) {
    struct Case {
        const char* name;
        int actor;   // listener whose handler acts
        int removes; // -1 none
        int adds;    // -1 none
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"removes itself", 1, 1, -1, {0, 1, 2, 3}},         {"removes a later one", 0, 2, -1, {0, 1, 3}},
        {"removes an earlier one", 2, 0, -1, {0, 1, 2, 3}}, {"adds a later one", 0, -1, 3, {0, 1, 2, 3}},
        {"adds an earlier one", 2, -1, 0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DelegateManager<Listener> local;
        Listener group[4];
        for (Listener& l : group) l.list = &local;
        for (int i = 0; i < 4; ++i) {
            // The listener that a handler will add is left out at first, so a call to it can come
            // only from the change during dispatch.
            bool added = (c.adds == i);
            if (!added) local.addDelegate(&group[i]);
        }
        if (c.removes >= 0) group[c.actor].toRemove = &group[c.removes];
        if (c.adds >= 0) group[c.actor].toAdd = &group[c.adds];
        gCalls.clear();
        local.dispatchDelegateEvent(&Listener::onEvent, 1, std::string("x"));
        std::vector<Listener*> expected;
        for (int i : c.expected) expected.push_back(&group[i]);
        EXPECT_EQ(gCalls, expected);
    }
}

} // namespace

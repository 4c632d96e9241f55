/*
 * Drives the shared notification centre through observing, posting and removing, and checks which
 * handlers run, in what order, and how long a handler and a posted object live. Handlers made by
 * the fixture append a label to one list, so a single comparison covers both who was called and
 * the order. A registration is keyed by a target address plus a name, and the fixture's integers
 * serve only as distinct addresses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/Notifications.h"

namespace {

using engine::Notifications;

// Reports its own destruction through a caller's flag, which must outlive the object. The maker
// hands the first reference to the caller.
class Payload : public engine::Ref {
public:
    static Payload* make(bool* deleted) {
        Payload* p = new Payload;
        p->deleted_ = deleted;
        return p;
    }
    ~Payload() override { *deleted_ = true; }

private:
    bool* deleted_ = nullptr;
};

class NotificationsTest : public ::testing::Test {
protected:
    Notifications& centre_ = Notifications::instance();
    std::vector<std::string> calls_;
    int a_ = 0, b_ = 0, c_ = 0, d_ = 0; // their addresses are the targets

    // The label is captured by value because the handler runs long after this call returns.
    Notifications::Handler note(const std::string& who) {
        return [this, who](engine::Ref*) { calls_.push_back(who); };
    }
};

TEST_F(NotificationsTest, PostCallsObserversOfTheNameInRegistrationOrder) {
    // b is registered before a so that the expected order differs from both address order and
    // alphabetical order.
    centre_.observe(&b_, "collected", note("b"));
    centre_.observe(&a_, "collected", note("a"));
    centre_.observe(&c_, "levelUp", note("c"));
    centre_.post("collected");
    EXPECT_EQ(calls_, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(centre_.observerCount("collected"), 2u);

    // A second observe of the same pair replaces the first.
    calls_.clear();
    // The replacement goes to the end of the order: b, a becomes a, b2, and the count stays 2.
    centre_.observe(&b_, "collected", note("b2"));
    centre_.post("collected");
    EXPECT_EQ(calls_, (std::vector<std::string>{"a", "b2"}));
    EXPECT_EQ(centre_.observerCount("collected"), 2u);

    calls_.clear();
    centre_.remove(&a_, "collected");
    centre_.removeAll(&c_);
    centre_.post("collected");
    centre_.post("levelUp");
    centre_.post("nobody");
    EXPECT_EQ(calls_, (std::vector<std::string>{"b2"}));
    EXPECT_EQ(centre_.observerCount("levelUp"), 0u);
}

TEST_F(NotificationsTest, ObserverRemovedDuringAPostIsNotCalledAfterItsRemoval) {
    struct Case {
        const char* name;
        std::function<void()> fromFirst; // what the first observer does
        std::vector<std::string> expected;
    };
    // A registration made during a post waits for the next one. So "adds one" replaces d's handler
    // and neither the old nor the new runs, and "re-observes a later one" loses c the same way. In
    // "posts again" the inner post finishes before the outer one goes on to c.
    const std::vector<Case> cases = {
        {"removes a later one", [&] { centre_.remove(&c_, "n"); }, {"a", "b", "d"}},
        {"removes itself", [&] { centre_.remove(&a_, "n"); }, {"a", "b", "c", "d"}},
        {"removes all of a target", [&] { centre_.removeAll(&b_); }, {"a", "c", "d"}},
        {"adds one", [&] { centre_.observe(&d_, "n", note("late")); }, {"a", "b", "c"}},
        {"re-observes a later one", [&] { centre_.observe(&c_, "n", note("c2")); }, {"a", "b", "d"}},
        {"posts again",
         [&] {
             centre_.remove(&b_, "n");
             centre_.post("inner");
         },
         {"a", "inner", "c", "d"}},
    };
    for (const Case& c : cases) {
        // The centre keeps registrations between cases, so each target is cleared before the order
        // a, b, c, d is set up again.
        calls_.clear();
        centre_.removeAll(&a_);
        centre_.removeAll(&b_);
        centre_.removeAll(&c_);
        centre_.removeAll(&d_);
        centre_.observe(&a_, "n", [&, step = c.fromFirst](engine::Ref*) {
            calls_.push_back("a");
            step();
        });
        centre_.observe(&b_, "n", note("b"));
        centre_.observe(&b_, "inner", note("inner"));
        centre_.observe(&c_, "n", note("c"));
        centre_.observe(&d_, "n", note("d"));
        centre_.post("n");
        EXPECT_EQ(calls_, c.expected) << c.name;
    }
}

TEST_F(NotificationsTest, HandlerThatRemovesItselfStaysAliveWhileItRuns) {
    auto text = std::make_shared<std::string>("captured");
    std::string seen;
    centre_.observe(&a_, "n", [&, text](engine::Ref*) {
        centre_.removeAll(&a_);
        centre_.observe(&b_, "other", note("x")); // may move the list's storage
        seen = *text;                             // still valid
    });
    // From here only the stored handler owns the string, so destroying the handler at its removal
    // would free the text it is about to read.
    text.reset();
    centre_.post("n");
    EXPECT_EQ(seen, "captured");
    EXPECT_EQ(centre_.observerCount("n"), 0u);
}

TEST_F(NotificationsTest, PostedObjectIsKeptAliveUntilThePostEnds) {
    bool deleted = false;
    Payload* payload = Payload::make(&deleted);
    std::vector<engine::Ref*> received;
    centre_.observe(&a_, "n", [&](engine::Ref* object) {
        received.push_back(object);
        // This drops the only reference the test holds, so the next handler sees a live object
        // only because the post holds one of its own.
        object->release(); // the poster's reference, dropped by a handler
    });
    centre_.observe(&b_, "n", [&](engine::Ref* object) {
        if (object) {
            EXPECT_FALSE(deleted);
        }
        received.push_back(object);
    });
    centre_.post("n", payload);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(received, (std::vector<engine::Ref*>{payload, payload}));

    received.clear();
    // This handler calls release on whatever it gets, so it must go before a post without an
    // object.
    centre_.removeAll(&a_);
    centre_.post("n"); // no object: handlers get null
    EXPECT_EQ(received, (std::vector<engine::Ref*>{nullptr}));
}

} // namespace

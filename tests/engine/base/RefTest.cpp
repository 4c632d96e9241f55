/*
 * Tests the engine's base pieces: reference counts and the autorelease pool, the create helpers,
 * RefVector, text formatting, rectangles and the assert macro. The lifetime tests make objects
 * that count themselves in a variable of the test, so a freed object shows up as a lower number.
 * The pool is drained by running a frame through the fixture, which is why those tests use one and
 * the others do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

using engine::Ref;
using engine::RefVector;

namespace {

// Counts how many of its kind are alive, so a test sees when one is freed.
class Counted : public Ref {
public:
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() override { --alive_; }

private:
    // A reference to the test's own variable, which has to outlive each object, since the
    // destructor writes to it.
    int& alive_;
};

class RefTest : public testing_support::EngineTest {};

// Made only through the create template; init succeeds when told.
class Made : public Counted {
public:
    explicit Made(int& alive) : Counted(alive) {}
    bool init(bool succeed, int value) {
        value_ = value;
        return succeed;
    }
    // A second way to initialize, with another signature, for the helper that is told which member
    // to call. 4 gives init(true, 8) and 0 gives init(false, 0), so one argument picks both the
    // outcome and the value.
    bool initTwice(int value) { return init(value > 0, 2 * value); }
    int value() const { return value_; }

private:
    int value_ = 0;
};

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    int alive = 0;
    const std::size_t waiting = engine::AutoreleasePool::size(); // what the fixture's set-up made
    auto* dropped = engine::autoreleased(new Counted(alive));
    auto* kept = engine::autoreleased(new Counted(alive));
    // Takes the count from 1 to 2. The drain gives back the pool's reference, which leaves kept at
    // 1 and dropped at 0.
    kept->retain();
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(engine::AutoreleasePool::size(), waiting + 2);
    (void)dropped;

    frames(1);
    EXPECT_EQ(alive, 1) << "the frame's drain frees what nothing retained";
    EXPECT_EQ(kept->refCount(), 1);
    // Zero and not waiting, because the drain also lets go of what the set-up had left in the
    // pool.
    EXPECT_EQ(engine::AutoreleasePool::size(), 0u);

    frames(1);
    EXPECT_EQ(alive, 1) << "an object is drained once, not at every frame";
    // Gives back the reference taken by retain above; it is the last one, so the object is freed
    // here and not at a frame's end.
    kept->release();
    EXPECT_EQ(alive, 0);
}

// A created object is autoreleased after its init succeeded; a failed init
// frees it at once and gives null.
TEST_F(RefTest, TheCreateTemplateAutoreleasesWhatInitedAndFreesWhatDidNot) {
    int alive = 0;
    const std::size_t waiting = engine::AutoreleasePool::size();
    Made* made = engine::initCreated(new Made(alive), true, 7);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->value(), 7);
    Made* other = engine::initCreatedBy(new Made(alive), &Made::initTwice, 4);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->value(), 8);
    EXPECT_EQ(engine::AutoreleasePool::size(), waiting + 2);
    EXPECT_EQ(engine::initCreated(new Made(alive), false, 1), nullptr);
    EXPECT_EQ(engine::initCreatedBy(new Made(alive), &Made::initTwice, 0), nullptr);
    EXPECT_EQ(alive, 2) << "a failed init frees the object";
    // Unchanged since the two successes: had a failed object entered the pool, it would be
    // released a second time at the drain.
    EXPECT_EQ(engine::AutoreleasePool::size(), waiting + 2);
    frames(1);
    EXPECT_EQ(alive, 0);
}

TEST(FormatTest, TextTakesTheLengthItNeeds) {
    EXPECT_EQ(engine::formatText("%d-%02d %s", 2026, 3, "spring"), "2026-03 spring");
    EXPECT_EQ(engine::formatText("%s", ""), "");
    // Long enough that the result, 3002 characters with the brackets, would show a cut at a modest
    // fixed buffer size.
    const std::string longText(3000, 'x');
    EXPECT_EQ(engine::formatText("<%s>", longText.c_str()), "<" + longText + ">");
    // A null format gives empty text instead of being passed on to the formatter.
    EXPECT_EQ(engine::formatText(nullptr), "");
}

TEST_F(RefTest, RefVectorHoldsOneReferenceForEachPlaceItHas) {
    int alive = 0;
    // Both start with a count of 1 that belongs to the test and is given back by hand further
    // down.
    auto* a = new Counted(alive);
    auto* b = new Counted(alive);
    {
        RefVector<Counted> items;
        items.push_back(a);
        items.push_back(b);
        items.insert(0, b);
        items.push_back(nullptr);
        // The null was not stored, so the order is b, a, b.
        EXPECT_EQ(items.size(), 3u);
        // One reference of the test's and one for each of the two places in the vector.
        EXPECT_EQ(b->refCount(), 3);
        {
            RefVector<Counted> copy = items;
            // The copy holds references of its own: the test, items and copy make 3. They are gone
            // when the inner scope ends.
            EXPECT_EQ(a->refCount(), 3);
        }
        EXPECT_EQ(a->refCount(), 2);
        EXPECT_TRUE(items.erase(b));
        EXPECT_EQ(b->refCount(), 2);
        EXPECT_EQ(items.front(), a) << "erase takes the first occurrence only";
        a->release();
        b->release();
        EXPECT_EQ(alive, 2) << "the vector still holds both";
    }
    EXPECT_EQ(alive, 0);
}

TEST(RectTest, ContainsAndIntersectsIncludeTheEdges) {
    const engine::Rect box(10, 20, 30, 40); // x 10..40, y 20..60
    struct PointCase {
        float x, y;
        bool inside;
    };
    // x = 40 and y = 60 are the far edges, 10 + 30 and 20 + 40, and still count as inside.
    const PointCase points[] = {{10, 20, true},    {40, 60, true},     {25, 40, true},
                                {9.9f, 40, false}, {25, 60.1f, false}, {41, 19, false}};
    for (const auto& c : points) {
        EXPECT_EQ(box.contains(engine::Vec2(c.x, c.y)), c.inside) << c.x << ", " << c.y;
    }
    struct RectCase {
        engine::Rect other;
        bool meets;
    };
    const RectCase rects[] = {{{40, 60, 5, 5}, true},   // touches at a corner
                              {{0, 0, 100, 100}, true}, // holds the box
                              {{15, 25, 1, 1}, true},   // inside the box
                              {{41, 20, 5, 5}, false},  // right of it
                              {{10, 61, 5, 5}, false},  // above it
                              {{-10, 0, 19, 19}, false}};
    // The last rectangle covers x -10..9 and y 0..19, so it misses the box's corner at (10, 20) by
    // 1 on both axes.
    for (const auto& c : rects) {
        EXPECT_EQ(box.intersects(c.other), c.meets) << c.other.minX() << ", " << c.other.minY();
        EXPECT_EQ(c.other.intersects(box), c.meets) << "intersection is symmetric";
    }
}

TEST(AssertTest, FailedAssertionLogsTheMessageThenWhereAndGoesOn) {
    engine::LogCapture capture;
    bool reachedEnd = false;
    ENGINE_ASSERT(1 + 1 == 2, "never logged");
    EXPECT_TRUE(capture.lines().empty());
    // Must stay directly above the assertion: a line put between the two makes the expected number
    // wrong.
    const int line = __LINE__ + 1;
    ENGINE_ASSERT(false, "plot index out of range");
    reachedEnd = true;
    // A failed assertion only logs; code after it must cope with the condition being false.
    EXPECT_TRUE(reachedEnd);
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Assert failed: plot index out of range");
    EXPECT_EQ(lines[1], std::string(__FILE__) + " function:" + __func__ + " line:" + std::to_string(line));
}

} // namespace

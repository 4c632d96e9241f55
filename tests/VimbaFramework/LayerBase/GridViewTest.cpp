/*
 * Drives a GridView with injected touches and frame ticks and checks its scroll offset, item
 * positions, reported presses and drawn pixels. The usual grid comes from makeGrid, which wires in
 * a RecordingAdapter, fills it, adds the grid to the scene and draws once, because items get their
 * places only when a draw lays the grid out. Callbacks write into log_, so the order of events can
 * be compared as one list. Item indexes start at 1. Offsets grow as vertical content moves up and
 * go negative as horizontal content moves left.
 */
#include "LayerBaseTest.h"

#include <cmath>

#include "VimbaFramework/LayerBase/View/Adapter.h"
#include "VimbaFramework/LayerBase/View/GridView.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

using engine::Size;
using engine::Vec2;

namespace {

// Notes the indexes it fills and refreshes.
class RecordingAdapter : public Adapter {
public:
    static RecordingAdapter* create(GridView* grid) {
        auto* adapter = new RecordingAdapter(grid);
        adapter->autorelease();
        return adapter;
    }
    void itemView(engine::Node* node, long index) override {
        viewed.push_back(index);
        node->setTag(static_cast<int>(index));
    }
    void itemRefresh(engine::Node*, long index) override { refreshed.push_back(index); }

    std::vector<long> viewed, refreshed;

private:
    using Adapter::Adapter;
};

std::vector<engine::Node*> loadItems(int count, const char* layout = "csb/grid_item.csb") {
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < count; ++i) nodes.push_back(engine::LayoutReader::load(layout));
    return nodes;
}

// The grids of these tests: a view of 200 x 300 centred at (320, 480), so
// it covers (220, 330)-(420, 630). In one column of 100 x 100 items, item
// n has its centre at (280, 680 - 100 n) while the offset is 0.
constexpr Vec2 kGridCentre(320, 480);
// Holds for the one-column grid at offset 0. Items 1 to 3, with centres at y 580, 480 and 380,
// fill the view; item 4 spans 230 to 330 and so begins right below it.
Vec2 itemCentre(int n) { return Vec2(280, 680 - 100.0f * n); }

class GridViewTest : public LayerBaseTest {
protected:
    // Replaces grid_ and adapter_ but neither removes the previous grid from the scene nor clears
    // log_. A test that calls this in a loop therefore removes the grid at the end of each round.
    GridView* makeGrid(int items, Size view = Size(200, 300),
                       GridView::Direction direction = GridView::VERTICAL) {
        grid_ = GridView::create(view);
        grid_->setPosition(kGridCentre);
        grid_->setDirection(direction, 1);
        adapter_ = RecordingAdapter::create(grid_);
        adapter_->setDatas(loadItems(items));
        grid_->setOnItemClick([this](GridView* g, long index) {
            EXPECT_EQ(g, grid_);
            log_.push_back("click " + std::to_string(index));
        });
        grid_->setOnItemLongPressCallback([this](GridView*, long index, bool released) {
            log_.push_back((released ? "long end " : "long ") + std::to_string(index));
        });
        scene_->addChild(grid_);
        draw();
        return grid_;
    }

    // Draws the running scene, which lays the grid out.
    engine::Image* draw() { return engine::ScreenCapture::captureRunningScene(); }

    // A drag from `from` by `by` in `steps` equal moves, then a move that
    // stays put (the finger stops before it lifts), then the release.
    void dragAndHold(Vec2 from, Vec2 by, int steps) {
        engine::inject::touchBegan(from);
        Vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            at += by / static_cast<float>(steps);
            engine::inject::touchMoved(at);
        }
        // The repeated point makes the last move zero long. A fling takes its speed from the last
        // move, so without this line a release after steps of 10 points would scroll on by 9, 8.1
        // and so forth.
        engine::inject::touchMoved(at);
        engine::inject::touchEnded(at);
    }

    // Ticks until the offset stops changing; the frames that moved it.
    int settle(int limit = 200) {
        int moved = 0;
        // Runs all limit frames even when the offset rests early, so a pause is not taken for the
        // end. The result is the number of the last frame that moved the offset, counted from 1,
        // or 0 if none did.
        for (int i = 0; i < limit; ++i) {
            const float before = grid_->getContentOffset();
            frames(1);
            if (grid_->getContentOffset() != before) moved = i + 1;
        }
        return moved;
    }

    GridView* grid_ = nullptr;
    RecordingAdapter* adapter_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(GridViewTest, ATapOnAnItemReportsItsIndex) {
    makeGrid(5);
    engine::Node* third = grid_->getItemNode(3);
    engine::inject::touchBegan(itemCentre(3));
    // 150 is the pressed look. It appears with the touch itself, before a frame is ticked, and the
    // neighbouring item keeps its 255.
    EXPECT_EQ(third->opacity(), 150);
    EXPECT_EQ(grid_->getItemNode(2)->opacity(), 255);
    engine::inject::touchEnded(itemCentre(3));
    EXPECT_EQ(third->opacity(), 255);
    EXPECT_EQ(log_, (std::vector<std::string>{"click 3"}));

    // Between items the touch is taken but reports nothing.
    engine::inject::tap(Vec2(400, 380));
    frames(10);
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(GridViewTest, PressesHoldsAndDragsOnAnItem) {
    struct Case {
        const char* what;
        int holdFrames; // before anything moves
        bool dragAfter; // move 30 points after the hold
        std::vector<std::string> log;
    };
    // A tick is 1/60 s, so 5 frames are about 0.083 s and 7 about 0.117 s; the time that makes a
    // long press lies between them.
    const Case cases[] = {
        {"a short press is a click", 5, false, {"click 2"}},
        {"a long press ends with the release", 7, false, {"long 2", "long end 2"}},
        {"a long press ends at the drag", 7, true, {"long 2", "long end 2"}},
        {"a drag at once is no press", 0, true, {}},
    };
    for (const Case& c : cases) {
        makeGrid(5);
        log_.clear();
        engine::Node* item = grid_->getItemNode(2);
        const Vec2 at = itemCentre(2);
        engine::inject::touchBegan(at);
        frames(c.holdFrames);
        if (c.dragAfter) {
            // 6 points still count as a press and 12 as a drag: the item keeps its pressed look
            // after the first move and loses it at the second, which also ends a running long
            // press.
            engine::inject::touchMoved(at + Vec2(0, 6));
            EXPECT_EQ(item->opacity(), 150) << c.what;
            engine::inject::touchMoved(at + Vec2(0, 12));
            EXPECT_EQ(item->opacity(), 255) << c.what;
            EXPECT_EQ(log_, c.log) << c.what; // the long press ended with the drag
            engine::inject::touchMoved(at + Vec2(0, 30));
            frames(10);
        }
        engine::inject::touchEnded(c.dragAfter ? at + Vec2(0, 30) : at);
        frames(10);
        EXPECT_EQ(log_, c.log) << c.what;
        EXPECT_EQ(item->opacity(), 255) << c.what;
        grid_->removeFromParent();
    }
}

TEST_F(GridViewTest, ACancelledTouchEndsThePressWithoutAFling) {
    makeGrid(5);
    engine::inject::touchBegan(itemCentre(2));
    frames(7);
    engine::inject::touchCancelled(itemCentre(2));
    EXPECT_EQ(log_, (std::vector<std::string>{"long 2", "long end 2"}));
    EXPECT_EQ(grid_->getItemNode(2)->opacity(), 255);

    log_.clear();
    engine::inject::touchBegan(Vec2(280, 380));
    for (int i = 1; i <= 3; ++i) engine::inject::touchMoved(Vec2(280, 380 + 10.0f * i));
    engine::inject::touchCancelled(Vec2(280, 410));
    // Released instead of cancelled, the same drag would go on to 39, 47.1 and further; thirty
    // frames without movement show that no fling began.
    frames(30);
    EXPECT_EQ(grid_->getContentOffset(), 30);
    EXPECT_TRUE(log_.empty());
}

TEST_F(GridViewTest, NewDataWhileAnItemIsPressed) {
    // The pressed item leaves the grid (and is freed) before the finger lifts.
    makeGrid(5);
    engine::inject::touchBegan(itemCentre(2));
    adapter_->setDatas(loadItems(5));
    frames(1); // the old nodes go with the frame's pool
    draw();
    // A new item 2 now lies under the finger, but the press belonged to the node that was
    // replaced, so lifting gives no click.
    engine::inject::touchEnded(itemCentre(2));
    frames(10);
    EXPECT_TRUE(log_.empty());
    engine::inject::tap(itemCentre(2));
    EXPECT_EQ(log_, (std::vector<std::string>{"click 2"}));

    // After a long press the release still ends it.
    log_.clear();
    engine::inject::touchBegan(itemCentre(2));
    frames(7);
    // The long press was already reported, so its end must be too, with the same index, although
    // the item it began on is gone.
    adapter_->setDatas(loadItems(5));
    frames(1);
    draw();
    engine::inject::touchEnded(itemCentre(2));
    engine::inject::tap(itemCentre(3));
    EXPECT_EQ(log_, (std::vector<std::string>{"long 2", "long end 2", "click 3"}));
}

TEST_F(GridViewTest, AFlingSlowsByAFixedFactorEachFrame) {
    makeGrid(5);
    engine::inject::touchBegan(Vec2(280, 380));
    for (int i = 1; i <= 3; ++i) engine::inject::touchMoved(Vec2(280, 380 + 10.0f * i));
    engine::inject::touchEnded(Vec2(280, 410));
    EXPECT_FLOAT_EQ(grid_->getContentOffset(), 30);

    // 9, 8.1, 7.29, ... while the step is above one point.
    float v = 10, expected = 30;
    // 10 x 0.9^21 is about 1.094 and 10 x 0.9^22 about 0.985, so step 22 is the first below one
    // point. It is still applied, and the fling then stops at about 111.1, short of the maximum of
    // 200, so no return mixes in.
    for (int frame = 1; frame <= 22; ++frame) {
        v *= 0.9f;
        expected += v;
        frames(1);
        ASSERT_NEAR(grid_->getContentOffset(), expected, 1e-3) << "frame " << frame;
    }
    EXPECT_LE(v, 1.0f);
    frames(30);
    EXPECT_NEAR(grid_->getContentOffset(), expected, 1e-3);
    EXPECT_TRUE(log_.empty());
}

TEST_F(GridViewTest, PulledPastTheTopTheContentSpringsBack) {
    // Pulled 50 points down. Without deceleration the return covers the 50
    // points in 0.3 s at a constant speed; with it, the fling's first step
    // pushes 9 points further before the return starts from there.
    for (bool decelerate : {false, true}) {
        makeGrid(5);
        grid_->setDecelerationEnabled(decelerate);
        engine::inject::touchBegan(Vec2(280, 500));
        for (int i = 1; i <= 5; ++i) engine::inject::touchMoved(Vec2(280, 500 - 10.0f * i));
        engine::inject::touchEnded(Vec2(280, 450));
        EXPECT_FLOAT_EQ(grid_->getContentOffset(), -50);

        // 50 points in 0.3 s are 18 frames of about 2.78 points. The first frame therefore ends at
        // about -47.22, or at about -56.22 when the fling step of 9 is added.
        const float firstStep = 50 / 0.3f / 60;
        frames(1);
        float start = -50 + firstStep;
        if (decelerate) start -= 9;
        EXPECT_NEAR(grid_->getContentOffset(), start, 1e-3) << decelerate;

        // With deceleration the return starts over from about -56.22 and takes 18 more frames of
        // about 3.12 points; without it the first return goes on at 2.78.
        const float step = (decelerate ? -start : 50) / 0.3f / 60;
        for (int frame = 2; frame <= 17; ++frame) {
            const float before = grid_->getContentOffset();
            frames(1);
            ASSERT_NEAR(grid_->getContentOffset() - before, step, 1e-3) << decelerate << " frame " << frame;
        }
        const int moved = settle();
        // After 17 frames the plain return has one step left and the restarted one has two. The
        // limits allow one more frame for rounding in the summed steps.
        EXPECT_LE(moved, decelerate ? 3 : 2) << decelerate;
        EXPECT_EQ(grid_->getContentOffset(), 0) << decelerate;
        grid_->removeFromParent();
    }
}

TEST_F(GridViewTest, ContentShorterThanTheViewAlwaysReturnsToTheStart) {
    struct Case {
        const char* what;
        GridView::Direction direction;
        Size view;
        Vec2 from, by;
    };
    // Two items take 200 of the view's 300 points, so there is nothing to scroll to. Pushing
    // toward the end matters as much as pulling past the start: both must come back to 0.
    const Case cases[] = {
        {"vertical, pushed up", GridView::VERTICAL, Size(200, 300), Vec2(280, 580), Vec2(0, 40)},
        {"vertical, pulled down", GridView::VERTICAL, Size(200, 300), Vec2(280, 580), Vec2(0, -40)},
        {"horizontal, pushed left", GridView::HORIZONTAL, Size(300, 200), Vec2(250, 480), Vec2(-40, 0)},
        {"horizontal, pulled right", GridView::HORIZONTAL, Size(300, 200), Vec2(250, 480), Vec2(40, 0)},
    };
    for (const Case& c : cases) {
        makeGrid(2, c.view, c.direction);
        dragAndHold(c.from, c.by, 4);
        EXPECT_NE(grid_->getContentOffset(), 0) << c.what;
        settle();
        EXPECT_EQ(grid_->getContentOffset(), 0) << c.what;
        EXPECT_TRUE(log_.empty()) << c.what;
        grid_->removeFromParent();
    }
}

TEST_F(GridViewTest, AScrollRequestRunsOnALaterFrame) {
    makeGrid(5);
    grid_->setContentOffset(50);
    // The content goes to offset 0 before it scrolls, so the distance is the full 200 points and
    // not the 150 left from 50. 200 points in 0.5 s are 30 frames of about 6.67.
    grid_->scrollToRightAndBottom(0.5f, true);
    frames(2);
    EXPECT_EQ(grid_->getContentOffset(), 50);
    // Third update: to the start, then the first step of 200 points in 0.5 s.
    frames(1);
    EXPECT_NEAR(grid_->getContentOffset(), 200 / 0.5f / 60, 1e-3);
    frames(28);
    EXPECT_LT(grid_->getContentOffset(), 200);
    settle();
    EXPECT_FLOAT_EQ(grid_->getContentOffset(), grid_->getMaxOffset());
    EXPECT_FLOAT_EQ(grid_->getMaxOffset(), 200);

    // Later requests run on the second update; a later one replaces it.
    grid_->scrollToRightAndBottom(0.5f, true);
    // Both requests come before the next update. The grid rests at 200 for one update and then
    // takes a first step of 200 / 15, about 13.3 points, down to about 186.7.
    grid_->scrollToLeftAndTop(0.25f, false);
    frames(1);
    EXPECT_EQ(grid_->getContentOffset(), 200);
    frames(1);
    EXPECT_NEAR(grid_->getContentOffset(), 200 - 200 / 0.25f / 60, 1e-3);
    settle();
    EXPECT_EQ(grid_->getContentOffset(), 0);
}

TEST_F(GridViewTest, AScrollOfNoDurationJumpsToItsTarget) {
    struct Case {
        const char* what;
        float duration;
        bool toEnd;
        float startOffset;
    };
    const Case cases[] = {
        {"to the end", 0, true, 0},
        {"to the start", 0, false, 200},
        {"a negative duration", -1, true, 80},
    };
    for (const Case& c : cases) {
        makeGrid(5);
        grid_->setContentOffset(c.startOffset);
        std::vector<int> states;
        grid_->setScrollListener([&states](GridView::ScrollState s, float) { states.push_back(s); });
        if (c.toEnd) {
            grid_->scrollToRightAndBottom(c.duration, false);
        } else {
            grid_->scrollToLeftAndTop(c.duration, false);
        }
        frames(3);
        EXPECT_EQ(grid_->getContentOffset(), c.toEnd ? 200 : 0) << c.what;
        EXPECT_FALSE(grid_->isAutoScrolling()) << c.what;
        // A jump reports its end alone: no start and no steps come before it.
        EXPECT_EQ(states, (std::vector<int>{GridView::AUTO_SCROLL_END})) << c.what;
        frames(5);
        EXPECT_EQ(grid_->getContentOffset(), c.toEnd ? 200 : 0) << c.what;
        grid_->removeFromParent();
    }
}

TEST_F(GridViewTest, PagingSnapsToTheNearerPage) {
    // Horizontal, one row of twelve, pages of the view's 400 points; the
    // view covers x 120 to 520.
    struct Case {
        float startOffset;
        float drag;
        float settled;
    };
    // Twelve items of 100 points make three pages, at 0, -400 and -800. From -400 a drag of -250
    // reaches -650, which is 150 from -800 and 250 from -400, so it settles at -800. Exactly half
    // a page, -200, goes on to the next one. Dragging 40 from 0 or -100 from -800 leaves the
    // content, which then returns to its edge.
    const Case cases[] = {
        {0, -250, -400},    {0, -150, 0},       {0, -200, -400}, {0, -390, -400},    {0, 40, 0},
        {-400, -150, -400}, {-400, -250, -800}, {-400, 250, 0},  {-800, -100, -800},
    };
    for (const Case& c : cases) {
        makeGrid(12, Size(400, 100), GridView::HORIZONTAL);
        grid_->setPagingEnabled(true);
        // With deceleration off and the finger held before the release, the dragged distance alone
        // decides the page.
        grid_->setDecelerationEnabled(false);
        grid_->setContentOffset(c.startOffset);
        // Starts 5 points inside the edge that the drag moves away from, so even the longest one,
        // 390 points from 515 to 125, stays within the view.
        const Vec2 from(c.drag < 0 ? 515 : 125, 480);
        dragAndHold(from, Vec2(c.drag, 0), 10);
        settle();
        EXPECT_EQ(grid_->getContentOffset(), c.settled) << c.startOffset << " " << c.drag;
        grid_->removeFromParent();
    }
}

TEST_F(GridViewTest, PagingWithoutAPageLengthLeavesTheContentWhereItIs) {
    // No direction was set, so there is no page length to snap to.
    grid_ = GridView::create(Size(200, 300));
    grid_->setPosition(kGridCentre);
    grid_->addGridChildren(loadItems(5));
    grid_->setPagingEnabled(true);
    scene_->addChild(grid_);
    draw();
    // The drag still moves the content by its 50 points without a direction; the release must then
    // leave it there.
    dragAndHold(Vec2(280, 400), Vec2(0, 50), 5);
    settle();
    EXPECT_EQ(grid_->getContentOffset(), 50);
}

TEST_F(GridViewTest, ALastLineThatIsNotFullPlacesOnlyTheItemsThereAre) {
    struct Case {
        const char* what;
        GridView::Direction direction;
        int perLine;
        int items;
        Size container;
        std::vector<Vec2> positions; // container space, by index
    };
    // A cell is 50 x 40, and y counts from the container's bottom. A vertical grid fills its rows
    // from the left, starting 10 points in: 10 + 25 = 35, then 50 per column. Its first row is at
    // 300 - 20 = 280. Seven cells need 120 points, so the container keeps the view's 300; 25 need
    // nine rows, 9 x 40 = 360, and it grows. A horizontal grid fills each column downwards, so its
    // third cell opens column two at x 75.
    const Case cases[] = {
        {"three columns of seven",
         GridView::VERTICAL,
         3,
         7,
         Size(200, 300),
         {{35, 280}, {85, 280}, {135, 280}, {35, 240}, {85, 240}, {135, 240}, {35, 200}}},
        {"three columns of 25, taller than the view",
         GridView::VERTICAL,
         3,
         25,
         Size(200, 360),
         {{35, 340}, {85, 340}, {135, 340}, {35, 300}}},
        {"two rows of three", GridView::HORIZONTAL, 2, 3, Size(200, 300), {{25, 280}, {25, 240}, {75, 280}}},
        {"no count per line", GridView::VERTICAL, 0, 2, Size(200, 300), {}},
    };
    for (const Case& c : cases) {
        grid_ = GridView::create(Size(200, 300));
        grid_->setPosition(kGridCentre);
        grid_->setDirection(c.direction, c.perLine);
        grid_->addGridChildren(loadItems(c.items, "csb/grid_cell.csb"));
        scene_->addChild(grid_);
        engine::LogCapture log;
        draw();
        EXPECT_EQ(grid_->getContainer()->contentSize(), c.container) << c.what;
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_EQ(grid_->getItemNode(static_cast<long>(i) + 1)->position(), c.positions[i])
                << c.what << " " << i;
        }
        if (c.direction == GridView::HORIZONTAL) {
            EXPECT_TRUE(log.contains("x = 75.000000,y = 280.000000")) << c.what;
        }
        grid_->removeFromParent();
    }
}

TEST_F(GridViewTest, MarginsAndSpacingShapeTheContainer) {
    grid_ = GridView::create(Size(200, 300));
    grid_->setPosition(kGridCentre);
    grid_->setDirection(GridView::VERTICAL, 2);
    grid_->setMargins(10, 5, 7, 20);
    grid_->setHSpace(4);
    grid_->setVSpace(6);
    grid_->addGridChildren(loadItems(9)); // five rows of 100 x 100
    scene_->addChild(grid_);
    draw();
    // 5 + 7 + 2 x 100 + 4 wide; 10 + 20 + 5 x 100 + 4 x 6 high.
    EXPECT_EQ(grid_->getContainer()->contentSize(), Size(216, 554));
    // The margin of 5, the 10 points in which a vertical grid starts and half an item give 5 + 10
    // + 50 = 65; the next column is 100 + 4 further, at 169. From the top, 554 - 10 - 50 = 494.
    EXPECT_EQ(grid_->getItemNode(1)->position(), Vec2(65, 494));
    EXPECT_EQ(grid_->getItemNode(2)->position(), Vec2(169, 494));
    EXPECT_EQ(grid_->getItemNode(9)->position(), Vec2(65, 494 - 4 * 106));
    EXPECT_EQ(grid_->getMaxOffset(), 254);
}

TEST_F(GridViewTest, TouchesOutsideTheViewOrOnAHiddenGridPassThrough) {
    makeGrid(5);
    engine::Button* behind = engine::Button::create();
    behind->setContentSize(Size(640, 960));
    behind->setPosition(Vec2(320, 480));
    int behindTouches = 0;
    behind->setTouchCallback([&behindTouches](engine::Ref*, int phase) { behindTouches += phase == 0; });
    // The button fills the area behind the grid at a lower order, so a touch that the grid lets
    // through lands here and is counted once, at its start.
    scene_->addChild(behind, -1);

    engine::inject::tap(Vec2(100, 480)); // beside the view
    engine::inject::tap(itemCentre(5));  // an item scrolled out of the view
    EXPECT_EQ(behindTouches, 2);
    engine::inject::tap(itemCentre(1));
    EXPECT_EQ(behindTouches, 2);
    grid_->setVisible(false);
    engine::inject::tap(itemCentre(1));
    EXPECT_EQ(behindTouches, 3);
    EXPECT_EQ(log_, (std::vector<std::string>{"click 1"}));

    grid_->setVisible(true);
    grid_->setTouchEnabled(false);
    EXPECT_FALSE(grid_->isTouchEnabled());
    engine::inject::tap(itemCentre(1));
    EXPECT_EQ(behindTouches, 4);
}

TEST_F(GridViewTest, TheAdapterFeedsAndRefreshesTheGrid) {
    makeGrid(3);
    EXPECT_EQ(adapter_->viewed, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(grid_->getAdapter(), adapter_);
    EXPECT_EQ(adapter_->getCount(), 3);
    EXPECT_EQ(grid_->getItemNode(0), nullptr);
    EXPECT_EQ(grid_->getItemNode(4), nullptr);
    EXPECT_EQ(grid_->getItemNode(3)->tag(), 3);

    // New data replaces the old nodes in the grid.
    engine::Node* old = grid_->getItemNode(1);
    old->retain();
    adapter_->viewed.clear();
    // The new nodes are filled and the old ones detached within this call; no draw is needed for
    // that.
    adapter_->setDatas(loadItems(2));
    EXPECT_EQ(old->parent(), nullptr);
    old->release();
    EXPECT_EQ(adapter_->viewed, (std::vector<long>{1, 2}));
    EXPECT_EQ(grid_->getItemCount(), 2);
    EXPECT_EQ(grid_->getContainer()->childCount(), 2u);

    // The same nodes again: kept, filled again.
    std::vector<engine::Node*> same(adapter_->getDatas().begin(), adapter_->getDatas().end());
    // The list is a copy, so setDatas is not handed the very list that it replaces.
    adapter_->setDatas(same);
    EXPECT_EQ(grid_->getItemCount(), 2);
    EXPECT_EQ(grid_->getItemNode(1), same[0]);

    adapter_->addData(engine::LayoutReader::load("csb/grid_item.csb"));
    EXPECT_EQ(adapter_->viewed.back(), 3);
    grid_->refresh();
    EXPECT_EQ(adapter_->refreshed, (std::vector<long>{1, 2, 3}));

    // Items that are not there, or already there.
    engine::Node* stranger = engine::Node::create();
    grid_->removeItem(stranger);
    grid_->addGridChild(grid_->getItemNode(1));
    EXPECT_EQ(grid_->getItemCount(), 3);

    // The layout follows the changes at the next draw.
    draw();
    engine::inject::tap(itemCentre(3));
    EXPECT_EQ(log_, (std::vector<std::string>{"click 3"}));

    // Emptied.
    adapter_->setDatas({});
    EXPECT_TRUE(adapter_->isEmpty());
    EXPECT_EQ(grid_->getItemCount(), 0);
}

// Without an adapter a touch of 20 frames, well past the 7 that make a long press elsewhere,
// neither dims the item nor logs "long"; the release still counts as a click.
TEST_F(GridViewTest, AGridWithoutAnAdapterReportsClicksButNoLongPress) {
    grid_ = GridView::create(Size(200, 300));
    grid_->setPosition(kGridCentre);
    grid_->setDirection(GridView::VERTICAL, 1);
    grid_->addGridChildren(loadItems(5));
    grid_->setOnItemClick(
        [this](GridView*, long index) { log_.push_back("click " + std::to_string(index)); });
    grid_->setOnItemLongPressCallback([this](GridView*, long, bool) { log_.push_back("long"); });
    scene_->addChild(grid_);
    draw();
    engine::inject::touchBegan(itemCentre(2));
    frames(20);
    EXPECT_EQ(grid_->getItemNode(2)->opacity(), 255);
    engine::inject::touchEnded(itemCentre(2));
    EXPECT_EQ(log_, (std::vector<std::string>{"click 2"}));
}

TEST_F(GridViewTest, ScrollEventsFollowTheDragAndTheReturn) {
    makeGrid(5);
    std::vector<int> states;
    std::vector<float> offsets;
    grid_->setScrollListener([&](GridView::ScrollState s, float offset) {
        states.push_back(s);
        offsets.push_back(offset);
    });
    grid_->setDecelerationEnabled(false);
    engine::inject::touchBegan(Vec2(280, 500));
    engine::inject::touchMoved(Vec2(280, 480));
    engine::inject::touchMoved(Vec2(280, 470));
    engine::inject::touchEnded(Vec2(280, 470));
    // The touch itself reports nothing. The first move gives 0, the next 3 and the release 5, each
    // with the offset at that moment: 500 to 480 is -20, and 470 makes it -30.
    EXPECT_EQ(states, (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(offsets, (std::vector<float>{-20, -30, -30}));
    settle();
    ASSERT_GE(states.size(), 5u);
    EXPECT_EQ(states[3], GridView::AUTO_SCROLL_START);
    EXPECT_EQ(states.back(), GridView::AUTO_SCROLL_END);
    EXPECT_EQ(offsets.back(), 0);
    for (std::size_t i = 4; i + 1 < states.size(); ++i) EXPECT_EQ(states[i], GridView::AUTO_SCROLL);
}

TEST_F(GridViewTest, OnlyTheViewIsDrawn) {
    makeGrid(5);
    engine::Image* image = draw();
    ASSERT_NE(image, nullptr);
    // World y counts from the bottom and image rows from the top: in an image of 960 rows, y 480
    // is row 479.
    auto at = [image](Vec2 world) {
        return image->pixel(static_cast<int>(world.x), image->height() - 1 - static_cast<int>(world.y));
    };
    // Items show full red and the surroundings none, so this one channel tells them apart.
    EXPECT_EQ(at(itemCentre(1)).r, 255);
    EXPECT_EQ(at(itemCentre(3)).r, 255);
    EXPECT_EQ(at(Vec2(280, 335)).r, 255); // item 3, just inside the view
    EXPECT_EQ(at(Vec2(280, 325)).r, 0);   // item 4, just below it
    EXPECT_EQ(at(itemCentre(5)).r, 0);

    // Scrolled to the end, the last items show and the first are cut.
    grid_->setContentOffset(200);
    image = draw();
    EXPECT_EQ(at(itemCentre(5) + Vec2(0, 200)).r, 255);
    EXPECT_EQ(at(Vec2(280, 640)).r, 0);
}

} // namespace

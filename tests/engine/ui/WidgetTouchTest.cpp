/*
 * Drives buttons, check boxes, page views and scroll views with injected touches and checks what
 * they report and where they end up. Many tests stage a widget, hang a Recorder or a callback on
 * it, send a touch path and compare the phases, clicks or events. Movements that take time need
 * frames() between the touch or scroll call and the check. The backstop and overlay listeners show
 * which touches pass a widget, and when.
 */
#include "UiTest.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

using namespace engine;

namespace {

// Records what a widget reports.
struct Recorder {
    // The phases as the widget numbers them: 0 began, 1 moved, 2 ended on the widget, 3 cancelled.
    std::vector<int> phases;
    int clicks = 0;
    // Both callbacks hold the address of this recorder, so it must stay where it is and outlive
    // the touches sent to the widget.
    void attach(Widget* w) {
        w->setTouchCallback([this](Ref*, int phase) { phases.push_back(phase); });
        w->setClickCallback([this](Ref*) { ++clicks; });
    }
};

// A button alone on the stage at (100, 100)-(300, 180).
Button* stagedButton(Node* parent) {
    Button* b = Button::create();
    b->setContentSize(Size(200, 80));
    // With the anchor at the lower left, the position is the corner itself and the touch points
    // can be worked out directly.
    b->setAnchorPoint(Vec2(0, 0));
    b->setPosition(Vec2(100, 100));
    // The parent keeps the button alive. A test that takes it out and still needs it has to retain
    // it first.
    parent->addChild(b);
    return b;
}

struct PhaseCase {
    const char* what;
    // Needs at least two points, since the first and the last are sent as began and ended.
    std::vector<Vec2> path; // began, moves..., ended
    std::vector<int> phases;
    int clicks;
};

TEST_F(UiTest, TouchPhasesReachAButton) {
    // The button spans x 100 to 300 and includes its edge: (100, 100) hits, x 99 misses. Moves are
    // reported outside it too, and the place of the release decides between 2 with a click and 3
    // without one.
    const PhaseCase cases[] = {
        {"tap", {{150, 140}, {150, 140}}, {0, 2}, 1},
        {"press, move inside, release", {{150, 140}, {160, 150}, {170, 150}}, {0, 1, 2}, 1},
        {"slide out and release", {{150, 140}, {400, 400}, {400, 400}}, {0, 1, 3}, 0},
        {"slide out and back", {{150, 140}, {400, 400}, {200, 150}, {200, 150}}, {0, 1, 1, 2}, 1},
        {"on the edge", {{100, 100}, {100, 100}}, {0, 2}, 1},
        {"outside", {{99, 140}, {99, 140}}, {}, 0},
    };
    for (const PhaseCase& c : cases) {
        Button* b = stagedButton(scene_);
        Recorder r;
        r.attach(b);
        inject::touchBegan(c.path.front());
        // Sends only the points between the first and the last: a path of four makes two moves, a
        // path of two none. Writing i + 1 on the left avoids subtracting from an unsigned size.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) inject::touchMoved(c.path[i]);
        inject::touchEnded(c.path.back());
        EXPECT_EQ(r.phases, c.phases) << c.what;
        EXPECT_EQ(r.clicks, c.clicks) << c.what;
        // No path may leave the button looking pressed, the cancelled one included.
        EXPECT_FALSE(b->isHighlighted()) << c.what;
        b->removeFromParent();
    }
}

TEST_F(UiTest, ButtonIsHighlightedOnlyWhileTheFingerIsOnIt) {
    Button* b = stagedButton(scene_);
    b->setZoomOnPress(true);
    inject::touchBegan(Vec2(150, 140));
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_FLOAT_EQ(b->drawZoom(), 1.1f);
    // The button loses its highlight but keeps the touch, so coming back with the same finger
    // lights it up again.
    inject::touchMoved(Vec2(500, 500));
    EXPECT_FALSE(b->isHighlighted());
    inject::touchMoved(Vec2(150, 140));
    EXPECT_TRUE(b->isHighlighted());
    inject::touchEnded(Vec2(150, 140));
    EXPECT_FALSE(b->isHighlighted());
}

TEST_F(UiTest, CheckBoxTogglesOnATapAndReportsTheNewState) {
    Node* root = stage(LayoutReader::load("csb/screen.csb"));
    CheckBox* box = findAs<CheckBox>(root, "cb_music");
    ASSERT_NE(box, nullptr);
    // Stores the state as read inside the callback, which proves that the box has switched before
    // it reports.
    std::vector<std::pair<int, bool>> events; // event, state seen by the listener
    box->setEventCallback([&](Ref* sender, int e) {
        events.push_back({e, static_cast<CheckBox*>(sender)->isSelected()});
    });
    const Vec2 at = box->convertToWorldSpace(Vec2(30, 30));
    inject::tap(at);
    inject::tap(at);
    // The box is selected in the layout, so the first tap unselects it and the second selects it
    // again.
    const std::vector<std::pair<int, bool>> want = {{CheckBox::kUnselected, false},
                                                    {CheckBox::kSelected, true}};
    EXPECT_EQ(events, want);
    box->setSelected(false); // from code: no event
    EXPECT_EQ(events.size(), 2u);
    inject::touchBegan(at);
    inject::touchMoved(Vec2(600, 900));
    inject::touchEnded(Vec2(600, 900));
    EXPECT_FALSE(box->isSelected()); // released outside: no toggle
}

// A swallowing listener under the button at the back of the scene: it sees
// every touch that no widget claims.
int* installBackstop(Node* scene) {
    // Static because its address is returned and the listener counts without a capture. There is
    // one counter for all backstops, set back to 0 on each call.
    static int reached;
    reached = 0;
    Node* back = Node::create();
    scene->addChild(back, -100);
    TouchListener* l = TouchListener::create();
    // Returning true claims the touch; the count goes up once per touch that gets this far.
    l->onBegan = [](Touch*, InputEvent*) {
        ++reached;
        return true;
    };
    Director::instance().input().addListener(l, back);
    return &reached;
}

TEST_F(UiTest, DisabledHiddenOrUntouchableButtonClaimsNothing) {
    struct Case {
        const char* what;
        std::function<void(Button*)> set;
    };
    const Case cases[] = {
        {"disabled", [](Button* b) { b->setEnabled(false); }},
        {"touch disabled", [](Button* b) { b->setTouchEnabled(false); }},
        {"hidden", [](Button* b) { b->setVisible(false); }},
        {"hidden parent", [](Button* b) { b->parent()->setVisible(false); }},
    };
    for (const Case& c : cases) {
        int* backstop = installBackstop(scene_);
        // The button gets a parent of its own, so that the hidden parent case hides the holder and
        // leaves the scene with its backstop visible.
        Node* holder = Node::create();
        scene_->addChild(holder);
        Button* b = stagedButton(holder);
        Recorder r;
        r.attach(b);
        // Runs after staging, because one of the cases reaches for the button's parent.
        c.set(b);
        inject::tap(Vec2(150, 140));
        EXPECT_TRUE(r.phases.empty()) << c.what;
        EXPECT_EQ(r.clicks, 0) << c.what;
        // Silence from the button is not enough: the touch must also have gone on to the listener
        // behind it.
        EXPECT_EQ(*backstop, 1) << c.what;
        scene_->removeAllChildren();
    }
}

TEST_F(UiTest, ButtonSwallowsUnlessToldOtherwise) {
    int* backstop = installBackstop(scene_);
    Button* b = stagedButton(scene_);
    inject::tap(Vec2(150, 140));
    EXPECT_EQ(*backstop, 0);
    // The button still takes the tap but no longer stops it, so the count rises to 1 from this
    // second tap alone.
    b->setSwallowTouches(false);
    inject::tap(Vec2(150, 140));
    EXPECT_EQ(*backstop, 1);
}

TEST_F(UiTest, ClickCallbackMayRemoveItsButton) {
    Button* b = stagedButton(scene_);
    int clicks = 0;
    b->setClickCallback([&](Ref* sender) {
        ++clicks;
        // Drops the parent's hold on the button while the button is still running this very
        // callback. The widget has to live until the callback has returned.
        static_cast<Node*>(sender)->removeFromParent();
    });
    inject::tap(Vec2(150, 140));
    // A further frame gives anything that still refers to the removed button its turn.
    frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene_->childCount(), 0u);
}

TEST_F(UiTest, WidgetMovedWithCleanupStillTakesTaps) {
    // The background chooser takes a panel out of a loaded tree and puts it
    // into its scroll view; removal cleans the panel up on the way.
    Node* loaded = stage(Node::create());
    Button* b = stagedButton(loaded);
    Recorder r;
    r.attach(b);
    // Between removal and the new parent nobody else holds the button. This reference bridges the
    // gap and is given back once the scene has taken it.
    b->retain();
    b->removeFromParent();
    scene_->addChild(b);
    b->release();
    inject::tap(Vec2(150, 140));
    EXPECT_EQ(r.clicks, 1);
    // The switch must still work after the move as well: the second tap adds no click.
    b->setTouchEnabled(false);
    inject::tap(Vec2(150, 140));
    EXPECT_EQ(r.clicks, 1);
}

struct DragCase {
    const char* what;
    float dx; // finger travel, negative towards the next page
    int page; // page on show afterwards
};

TEST_F(UiTest, PageViewTurnsOnADragPastItsThreshold) {
    // Pages are 400 wide; a travel of 80 falls short of the threshold and 150 is past it. Pulling
    // backwards on page 0 has no page to go to, so the view returns to 0.
    const DragCase cases[] = {
        {"short drag", -80, 0},
        {"past the threshold", -150, 1},
        {"past it backwards on the first page", 150, 0},
    };
    for (const DragCase& c : cases) {
        Node* root = stage(LayoutReader::load("csb/pages.csb"));
        PagePanel* pages = findAs<PagePanel>(root, "PageView_1");
        ASSERT_NE(pages, nullptr);
        ASSERT_EQ(pages->pageCount(), 3u);
        int turned = 0;
        pages->setTurnCallback([&](Ref*, int e) {
            EXPECT_EQ(e, PagePanel::kPageTurned);
            ++turned;
        });
        // The view spans (120, 300)-(520, 600); drag across its empty lower part.
        inject::drag(Vec2(400, 320), Vec2(400 + c.dx, 320), 10);
        // The page slides into place after the finger has gone, so the position is checked some
        // frames later.
        frames(30);
        EXPECT_EQ(pages->currentPageIndex(), c.page) << c.what;
        // The end of the slide is reported even if the view only returned to the page it came
        // from.
        EXPECT_EQ(turned, 1) << c.what;
        EXPECT_TRUE(pages->innerPosition().nearlyEquals(Vec2(-400.0f * c.page, 0))) << c.what;
        root->removeFromParent();
    }
}

TEST_F(UiTest, DragStartingOnAPropagatingButtonTurnsThePageAndCancelsTheButton) {
    Node* root = stage(LayoutReader::load("csb/pages.csb"));
    PagePanel* pages = findAs<PagePanel>(root, "PageView_1");
    Button* item = findAs<Button>(root, "item_0");
    ASSERT_NE(item, nullptr);
    Recorder r;
    r.attach(item);
    const Vec2 centre = item->convertToWorldSpace(Vec2(50, 50));
    inject::drag(centre, centre + Vec2(-150, 0), 10);
    frames(30);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    // front() and back() must not be called on an empty list, so the test stops here if nothing
    // was recorded.
    ASSERT_FALSE(r.phases.empty());
    EXPECT_EQ(r.phases.front(), 0);
    // Once the page view takes over the drag, the button's touch is cancelled, which is why no
    // click follows.
    EXPECT_EQ(r.phases.back(), 3);
    EXPECT_EQ(r.clicks, 0);

    // A tap on the same button is still a click.
    pages->setCurrentPageIndex(0);
    // The point was worked out with page 0 on show, so that page had to be brought back before
    // this tap.
    inject::tap(centre);
    EXPECT_EQ(r.clicks, 1);
}

TEST_F(UiTest, PageViewScrollsAndJumpsByCode) {
    Node* root = stage(LayoutReader::load("csb/pages.csb"));
    PagePanel* pages = findAs<PagePanel>(root, "PageView_1");
    int turned = 0;
    pages->setTurnCallback([&](Ref*, int) { ++turned; });
    pages->scrollToPage(2);
    frames(30);
    EXPECT_EQ(pages->currentPageIndex(), 2);
    EXPECT_EQ(turned, 1);
    pages->scrollToPage(9); // clamped to the last page, still reported
    frames(30);
    EXPECT_EQ(pages->currentPageIndex(), 2);
    EXPECT_EQ(turned, 2);
    // Jumps at once and without a report, unlike scrollToPage: the count stays at 2 and no frames
    // are needed.
    pages->setCurrentPageIndex(0);
    EXPECT_EQ(turned, 2);
    EXPECT_EQ(pages->innerPosition(), Vec2(0, 0));
    pages->removeAllPages();
    EXPECT_EQ(pages->pageCount(), 0u);
    // An index without a page gives null, also when there are no pages left.
    EXPECT_EQ(pages->pageAt(0), nullptr);
    Panel* fresh = Panel::create();
    pages->addPage(fresh);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    // The page was created without a size; the view gives it its own.
    EXPECT_EQ(fresh->contentSize(), Size(400, 300));
}

// Pages that come or go while a turn scrolls on re-aim the turn: it still
// ends on its page's new place, and is reported once on arrival.
TEST_F(UiTest, TurnUnderWayEndsOnItsPageWhenPagesComeAndGo) {
    struct Case {
        const char* what;
        const char* change; // "insert" a page at index, or "removeAt" index
        int index;
        int expectedCurrent;
        const char* expectedShown;
    };
    // All cases are on the way to page_2 at index 2. Removing index 0 moves that page to 1, and a
    // page put in front moves it to 3, so the turn has to end at x -400 or -1200 instead of -800.
    const Case cases[] = {
        {"a page before the target is removed", "removeAt", 0, 1, "page_2"},
        {"the target itself is removed: the one before", "removeAt", 2, 1, "page_1"},
        {"a page is put in front", "insert", 0, 3, "page_2"},
        {"a page is put behind the target", "insert", 3, 2, "page_2"},
    };
    for (const Case& c : cases) {
        Node* root = stage(LayoutReader::load("csb/pages.csb"));
        PagePanel* pages = findAs<PagePanel>(root, "PageView_1");
        ASSERT_NE(pages, nullptr);
        int turned = 0;
        pages->setTurnCallback([&](Ref*, int) { ++turned; });
        pages->scrollToPage(2);
        frames(5); // partway there
        if (std::string(c.change) == "insert") {
            Panel* fresh = Panel::create();
            fresh->setName("fresh");
            pages->insertPage(fresh, c.index);
        } else {
            pages->removePageAt(c.index);
        }
        // The change itself must not count as an arrival.
        EXPECT_EQ(turned, 0) << c.what;
        frames(60);
        EXPECT_EQ(turned, 1) << c.what;
        EXPECT_EQ(pages->currentPageIndex(), c.expectedCurrent) << c.what;
        EXPECT_EQ(pages->pageAt(c.expectedCurrent)->name(), c.expectedShown) << c.what;
        EXPECT_EQ(pages->innerPosition(), Vec2(-400.0f * static_cast<float>(c.expectedCurrent), 0)) << c.what;
        root->removeFromParent();
    }
}

// A scroll to a percent moves the inner container over the given time to
// that share of the way (0 top or left, 100 bottom or right, held to 0..100)
// and reports the end once it is there.
TEST_F(UiTest, ScrollToPercentArrivesOverTimeAtItsShareOfTheWay) {
    struct Case {
        const char* what;
        bool vertical;
        float percent;
        Vec2 target; // view 100 x 100, inner 300 x 500: the top shows at y -400
    };
    // The inner container can travel 500 - 100 = 400 upwards and 300 - 100 = 200 sideways. So y is
    // -400 + 4 * percent and x is -2 * percent: 50 gives y -200, 25 gives x -50. The other axis
    // stays where it was.
    const Case cases[] = {
        {"top", true, 0, {0, -400}},
        {"half way down", true, 50, {0, -200}},
        {"bottom", true, 100, {0, 0}},
        {"past the bottom", true, 150, {0, 0}},
        {"a quarter right", false, 25, {-50, -400}},
        {"before the left", false, -10, {0, -400}},
    };
    for (const Case& c : cases) {
        ScrollPanel* view = ScrollPanel::create(Size(100, 100));
        view->setDirection(ScrollPanel::Direction::Both);
        view->setInnerSize(Size(300, 500));
        scene_->addChild(view);
        // Every case starts from the top left at (0, -400). The callback is set after these jumps,
        // so it hears only the scroll.
        view->jumpToTop();
        view->jumpToLeft();
        const Vec2 start = view->innerPosition();
        std::vector<int> events;
        view->setEventCallback([&](Ref*, int e) { events.push_back(e); });
        if (c.vertical)
            view->scrollToPercentVertical(c.percent, 0.5f, false);
        else
            view->scrollToPercentHorizontal(c.percent, 0.5f, false);
        // With easing off the movement is even, so half the time means half the way.
        frames(15); // half the time
        // Cases whose target is the start have no half way to check.
        if (!(c.target == start)) {
            const Vec2 half = start + (c.target - start) * 0.5f;
            EXPECT_TRUE(view->innerPosition().nearlyEquals(half, 0.5f))
                << c.what << ": " << view->innerPosition().x << ", " << view->innerPosition().y;
            EXPECT_TRUE(view->isAutoScrolling()) << c.what;
        }
        // Makes 35 frames in all, a little more than the half second needs, so the end must be
        // exact.
        frames(20);
        EXPECT_EQ(view->innerPosition(), c.target) << c.what;
        EXPECT_FALSE(view->isAutoScrolling()) << c.what;
        ASSERT_FALSE(events.empty()) << c.what;
        EXPECT_EQ(events.back(), ScrollPanel::kScrollEnded) << c.what;
        view->removeFromParent();
    }
}

TEST_F(UiTest, ScrollViewDragsItsInnerContainerWithinItsEnds) {
    Node* root = stage(LayoutReader::load("csb/screen.csb"));
    ScrollPanel* list = findAs<ScrollPanel>(root, "list");
    ASSERT_NE(list, nullptr);
    // View 200 x 300 at (400, 500), inner 900 high: the top shows first.
    EXPECT_EQ(list->innerPosition(), Vec2(0, -600));
    std::vector<int> events;
    // A drag reports scrolling once per step. Only changes of event are kept, so the expected
    // lists don't depend on the number of steps.
    list->setEventCallback([&](Ref*, int e) {
        if (events.empty() || events.back() != e) events.push_back(e); // runs of one event count once
    });
    // The content follows the finger: 100 upwards takes y from -600 to -500.
    inject::drag(Vec2(500, 600), Vec2(500, 700), 5);
    EXPECT_TRUE(list->innerPosition().nearlyEquals(Vec2(0, -500), 0.5f));
    EXPECT_EQ(events, (std::vector<int>{ScrollPanel::kScrolling, ScrollPanel::kScrollEnded}));
    events.clear();
    // 300 downwards would lead to -800; without bounce the container stops at -600 and reports the
    // top.
    inject::drag(Vec2(500, 600), Vec2(500, 300), 5); // pulls past the top: stops at it
    EXPECT_EQ(list->innerPosition(), Vec2(0, -600));
    EXPECT_EQ(events, (std::vector<int>{ScrollPanel::kScrolling, ScrollPanel::kReachedTop,
                                        ScrollPanel::kScrollEnded}));
    list->setEventCallback(nullptr);
    list->jumpToPercentVertical(100);
    EXPECT_EQ(list->innerPosition(), Vec2(0, 0));
    list->scrollToTop(0.3f, true);
    frames(30);
    EXPECT_EQ(list->innerPosition(), Vec2(0, -600));
    // Children added to the view land in its inner container.
    Node* child = Node::create();
    list->addChild(child);
    EXPECT_EQ(child->parent(), list->innerContainer());
    // Empties the inner container but leaves the container itself in place, as the next line still
    // uses it.
    list->removeAllChildren();
    EXPECT_EQ(list->innerContainer()->childCount(), 0u);
}

TEST_F(UiTest, BouncingScrollViewSpringsBackInsideItsEnds) {
    Node* root = stage(LayoutReader::load("csb/screen.csb"));
    ScrollPanel* list = findAs<ScrollPanel>(root, "list");
    list->setBounceEnabled(true);
    int bounced = 0;
    // The comparison adds 1 for a bounce and 0 for any other event.
    list->setEventCallback([&](Ref*, int e) { bounced += e == ScrollPanel::kBounced; });
    // 100 downwards from the top end moves the container by about 50, to around -650, before it
    // springs back.
    inject::drag(Vec2(500, 700), Vec2(500, 600), 5); // past the top by half the travel
    EXPECT_LT(list->innerPosition().y, -600.0f);
    frames(30);
    EXPECT_EQ(list->innerPosition(), Vec2(0, -600));
    EXPECT_EQ(bounced, 1);
}

TEST_F(UiTest, ButtonInsideAScrollViewIsNotHitWhereTheViewClipsIt) {
    Node* root = stage(LayoutReader::load("csb/screen.csb"));
    ScrollPanel* list = findAs<ScrollPanel>(root, "list");
    Button* b = Button::create();
    b->setContentSize(Size(100, 100));
    b->setAnchorPoint(Vec2(0, 0));
    b->setPosition(Vec2(0, 0)); // at the inner bottom: below the view while the top shows
    list->addChild(b);
    Recorder r;
    r.attach(b);
    // The point lies on the button but outside the view's rectangle, and the clipped part must not
    // take touches.
    inject::tap(b->convertToWorldSpace(Vec2(50, 50)));
    EXPECT_EQ(r.clicks, 0);
    list->jumpToBottom();
    // Converted anew, because the jump moved the button along with the inner container.
    inject::tap(b->convertToWorldSpace(Vec2(50, 50)));
    EXPECT_EQ(r.clicks, 1);
}

} // namespace

namespace {

TEST_F(UiTest, SecondFingerOnAPressedButtonIsDeclined) {
    Button* b = stagedButton(scene_);
    Recorder r;
    r.attach(b);
    inject::touchBegan(Vec2(150, 140), 0);
    // The button already follows finger 0, so it declines finger 1; neither its press nor its
    // release shows up in the phases.
    inject::touchBegan(Vec2(160, 140), 1);
    inject::touchEnded(Vec2(160, 140), 1);
    inject::touchEnded(Vec2(150, 140), 0);
    EXPECT_EQ(r.phases, (std::vector<int>{0, 2}));
    EXPECT_EQ(r.clicks, 1);
}

TEST_F(UiTest, ButtonTakenOffStageMidTouchTakesTheNextTouch) {
    Button* b = stagedButton(scene_);
    Recorder r;
    r.attach(b);
    b->retain();
    inject::touchBegan(Vec2(150, 140));
    // Passes false to leave the button without cleanup, so that it goes off stage in the middle of
    // its touch.
    b->removeFromParent(false);
    inject::touchEnded(Vec2(150, 140));
    scene_->addChild(b);
    b->release();
    // If the button still believed that the earlier finger held it, it would decline this tap like
    // a second finger. The release off stage gave no click, so the count is 1.
    inject::tap(Vec2(150, 140));
    EXPECT_EQ(r.clicks, 1);
}

} // namespace

namespace {

// A listener in front that lets touches through (as the tutorial overlay
// does) sees, when the touch ends, whether the button under it is still pressed.
TEST_F(UiTest, ListenerInFrontSeesThePressedStateAtTheRelease) {
    Button* b = stagedButton(scene_);
    Node* overlay = Node::create();
    scene_->addChild(overlay, 1000);
    std::vector<bool> pressedAtEnd;
    TouchListener* l = TouchListener::create();
    l->onBegan = [](Touch*, InputEvent*) { return true; };
    // The listener in front hears the release before the button does, so after a plain tap the
    // highlight is still on at this moment.
    l->onEnded = [&](Touch*, InputEvent*) { pressedAtEnd.push_back(b->isHighlighted()); };
    Director::instance().input().addListener(l, overlay);
    Recorder r;
    r.attach(b);
    inject::tap(Vec2(150, 140));
    inject::touchBegan(Vec2(150, 140));
    // Sliding off drops the highlight at once, so the second entry is false and this touch makes
    // no click.
    inject::touchMoved(Vec2(500, 500));
    inject::touchEnded(Vec2(500, 500));
    EXPECT_EQ(pressedAtEnd, (std::vector<bool>{true, false}));
    EXPECT_EQ(r.clicks, 1);
}

} // namespace

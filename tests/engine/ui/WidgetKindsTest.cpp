/*
 * Checks how the widget kinds keep their state and how they draw it. The state tests load a layout
 * or build a widget, change it from code or with injected touches, then compare its values and the
 * callbacks it made. The drawing tests capture the running scene and read single pixels through
 * pixelAt, so the widget must be in the scene before the capture. Probe points are chosen where a
 * wrong size, clip or stretch would show another colour.
 */
#include "UiTest.h"

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

using namespace engine;

namespace {

// Adding and removing pages keeps the page on show where it can: the index
// follows that page, and the pages and the inner container are placed again.
TEST_F(UiTest, PageViewKeepsItsPageOnShowWhenPagesComeAndGo) {
    struct Case {
        const char* what;
        int current;        // page on show before the change
        const char* change; // "insert" a new page, "remove" one, "removeAt" an index
        int index;          // where
        int expectedCurrent;
        const char* expectedShown; // name of the page on show after
    };
    // The layout starts with page_0, page_1 and page_2. With page_1 on show, a page put in at
    // index 0 pushes it to index 2, so the expected index changes while the expected name stays.
    const Case cases[] = {
        {"insert before the shown page", 1, "insert", 0, 2, "page_1"},
        {"insert after the shown page", 1, "insert", 3, 1, "page_1"},
        {"remove before the shown page", 2, "remove", 0, 1, "page_2"},
        {"remove the shown page: the next slides in", 1, "remove", 1, 1, "page_2"},
        {"remove the shown last page: the one before", 2, "removeAt", 2, 1, "page_1"},
        {"remove an index outside the pages", 1, "removeAt", 7, 1, "page_1"},
    };
    for (const Case& c : cases) {
        // Each case loads its own tree, so the pages added or removed by one case don't count in
        // the next.
        Node* root = stage(LayoutReader::load("csb/pages.csb"));
        PagePanel* pages = findAs<PagePanel>(root, "PageView_1");
        ASSERT_NE(pages, nullptr);
        pages->setCurrentPageIndex(c.current);
        // Made a std::string so that the comparisons below look at the text and not at pointers.
        const std::string change = c.change;
        if (change == "insert") {
            Panel* fresh = Panel::create();
            fresh->setName("fresh");
            // Index 3 equals the page count before the insert, so that case appends the page.
            pages->insertPage(fresh, c.index);
            EXPECT_EQ(pages->pageCount(), 4u) << c.what;
            EXPECT_EQ(pages->pageAt(c.index), fresh) << c.what;
        } else if (change == "remove") {
            pages->removePage(pages->pageAt(c.index));
        } else {
            pages->removePageAt(c.index);
        }
        EXPECT_EQ(pages->currentPageIndex(), c.expectedCurrent) << c.what;
        // Stops the test here on a null page, because the next line reads the page's name.
        ASSERT_NE(pages->pageAt(c.expectedCurrent), nullptr) << c.what;
        EXPECT_EQ(pages->pageAt(c.expectedCurrent)->name(), c.expectedShown) << c.what;
        // Pages are 400 wide and the inner container moves left by one width per index: index 2
        // gives x -800.
        EXPECT_EQ(pages->innerPosition(), Vec2(-400.0f * static_cast<float>(c.expectedCurrent), 0)) << c.what;
        // Pages must stand side by side without a gap after the change: page i at x 400 * i, still
        // a child of the inner container.
        for (std::size_t i = 0; i < pages->pageCount(); ++i) {
            EXPECT_EQ(pages->pageAt(static_cast<long>(i))->position(),
                      Vec2(400.0f * static_cast<float>(i), 0))
                << c.what << ": page " << i;
            EXPECT_EQ(pages->pageAt(static_cast<long>(i))->parent(), pages->innerContainer()) << c.what;
        }
        // The scroll range follows the count: four pages make 1600, two make 800, and the case
        // with index 7 leaves 1200.
        EXPECT_EQ(pages->innerContainer()->contentSize().width,
                  400.0f * static_cast<float>(pages->pageCount()))
            << c.what;
        root->removeFromParent();
    }
}

TEST_F(UiTest, SliderReportsOnlyChangesMadeByTouch) {
    Node* root = stage(LayoutReader::load("csb/screen.csb"));
    Slider* s = findAs<Slider>(root, "volume"); // 400 wide, from x 120
    ASSERT_NE(s, nullptr);
    std::vector<int> seen;
    s->setEventCallback([&](Ref* sender, int e) {
        EXPECT_EQ(e, Slider::kPercentChanged);
        seen.push_back(static_cast<Slider*>(sender)->percent());
    });
    s->setPercent(40);                     // from code: silent
    // The track starts at x 120, so (320 - 120) / 400 is 50 %.
    inject::touchBegan(Vec2(320, 200));    // 50 %
    // 200.5 / 400 is 50.125 %, which is the same whole percent, so the slider has nothing new to
    // report.
    inject::touchMoved(Vec2(320.5f, 200)); // still 50 %: no event
    inject::touchMoved(Vec2(900, 200));    // clamped to 100 %
    inject::touchEnded(Vec2(900, 200));
    // The 40 set from code is missing here, which shows that setPercent did not call back.
    EXPECT_EQ(seen, (std::vector<int>{50, 100}));
    s->setPercent(-5);
    EXPECT_EQ(s->percent(), 0);
}

TEST_F(UiTest, LoadingBarClampsItsPercent) {
    ProgressBar* bar = ProgressBar::create();
    // NaN compares false with any bound, so a clamp made of plain comparisons can let it through.
    // The bar has to turn it into 0; EXPECT_FLOAT_EQ fails if NaN comes back.
    const std::pair<float, float> cases[] = {{-1, 0},    {0, 0},     {42.5f, 42.5f},
                                             {100, 100}, {250, 100}, {NAN, 0}};
    for (const auto& [in, out] : cases) {
        bar->setPercent(in);
        EXPECT_FLOAT_EQ(bar->percent(), out) << in;
    }
}

TEST_F(UiTest, TextFieldKeepsItsMaximumLengthInCharacters) {
    Node* root = stage(LayoutReader::load("csb/screen.csb"));
    TextEntry* field = findAs<TextEntry>(root, "name"); // at most 5 characters
    ASSERT_NE(field, nullptr);
    std::vector<int> events;
    field->setEventCallback([&](Ref*, int e) { events.push_back(e); });
    field->insertText("ignored"); // not attached
    EXPECT_EQ(field->text(), "");
    // The tap goes through the input system, so the point inside the field is converted to world
    // coordinates first. It attaches the field, and from here on inserted text is taken.
    inject::tap(field->convertToWorldSpace(Vec2(10, 10)));
    ASSERT_TRUE(field->isAttached());
    // These three characters take nine bytes in UTF-8. A limit counted in bytes would already cut
    // them at 5.
    field->insertText("我的穿");
    // Three characters are in and two more fit, so the 2 is dropped. The part that fits still
    // counts as one insert.
    field->insertText("搭12");
    EXPECT_EQ(field->text(), "我的穿搭1");
    field->insertText("x"); // full: nothing changes, no event
    field->deleteBackward();
    EXPECT_EQ(field->text(), "我的穿搭");
    field->detach();
    // Two inserts are reported for four calls: the one before attaching and the one into the full
    // field changed nothing.
    EXPECT_EQ(events, (std::vector<int>{TextEntry::kAttach, TextEntry::kInsert, TextEntry::kInsert,
                                        TextEntry::kDelete, TextEntry::kDetach}));
}

// Writes each call down as text in a single list, so that the order between different kinds of
// call can be compared too.
struct Listener : EditBoxListener {
    std::vector<std::string> calls;
    void editBoxEditingBegan(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingEnded(EditBox*) override { calls.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        calls.push_back("changed " + text);
    }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
};

TEST_F(UiTest, EditBoxTypesUpToItsLimitAndReportsToItsListener) {
    EditBox* box = EditBox::create(Size(200, 45), "");
    ASSERT_NE(box, nullptr);
    box->setAnchorPoint(Vec2(0, 0));
    box->setPosition(Vec2(100, 100));
    scene_->addChild(box);
    Listener listener;
    box->setListener(&listener);
    box->setMaxLength(15);
    // "My Wears " takes 9 of the 15 characters, which leaves room for the digits 1 to 6.
    box->setText("My Wears 1234567890"); // from code: cut, no call
    EXPECT_EQ(box->text(), "My Wears 123456");
    inject::tap(Vec2(150, 120));
    EXPECT_TRUE(box->isEditing());
    // The box is full, so the 7 is refused without a change call. The deletion after it takes away
    // the 6 and makes the one change call expected below.
    box->insertText("7");
    box->deleteBackward();
    // Return also ends the editing, and the listener hears "return" before "ended".
    box->pressReturn();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"began", "changed My Wears 12345", "return", "ended"}));
    // The listener is a local and dies with this function, while the box is still a child of the
    // scene. The box must not keep its address.
    box->setListener(nullptr);
}

TEST_F(UiTest, TypedTextRevealsOneCharacterPerInterval) {
    TextWidget* text = TextWidget::create("", "", 20);
    scene_->addChild(text);
    text->setStringTyped("种花abc", 1.0f / 60);
    // string() gives the whole text at once; shownString() gives the part revealed so far.
    EXPECT_EQ(text->string(), "种花abc");
    EXPECT_EQ(text->shownString(), "");
    // At one sixtieth of a second per character, two frames reveal two characters. Both take
    // several bytes, so the reveal has to step by character and not by byte.
    frames(2);
    EXPECT_EQ(text->shownString(), "种花");
    frames(10);
    EXPECT_FALSE(text->isTyping());
    EXPECT_EQ(text->shownString(), "种花abc");
    text->setStringTyped("again", 1.0f);
    text->setString("now"); // a plain set ends the reveal
    EXPECT_EQ(text->shownString(), "now");
}

TEST_F(UiTest, LinearPanelStacksChildrenByTheirMargins) {
    Panel* column = Panel::create(Size(200, 300));
    column->setLayoutType(Panel::LayoutType::Vertical);
    // The values are left, top, right and bottom.
    const Margin margins[] = {{10, 5, 0, 0}, {0, 10, 20, 0}};
    std::vector<Widget*> items;
    for (const Margin& m : margins) {
        Widget* w = Widget::create();
        w->setContentSize(Size(50, 40));
        w->setMargin(m);
        column->addChild(w);
        items.push_back(w);
    }
    // In a vertical stack the gravity acts across it: End puts the item at the right edge, where
    // its right margin of 20 counts.
    items[1]->layoutParameter()->gravity = LayoutParameter::Gravity::End;
    // Items are 50 x 40. The first centre is at x 10 + 25 = 35, y 300 - 5 - 20 = 275. The first
    // item ends at y 255, so the second centre is at y 255 - 10 - 20 = 225 and x 200 - 20 - 25 =
    // 155.
    column->doLayout();
    // Anchors at the centre: the first sits 5 below the top, 10 from the left.
    EXPECT_EQ(items[0]->position(), Vec2(35, 275));
    // The second 10 below the first, 20 from the right edge.
    EXPECT_EQ(items[1]->position(), Vec2(155, 225));
}

} // namespace

namespace {

// Reads four bytes per pixel at a point in world coordinates. World row 0 is the last row of the
// image, row height - 1 the first. The point must lie inside the image, since the offset is taken
// as it is.
Color4B pixelAt(Image* image, int x, int y) {
    // Images keep row 0 at the top; world y grows upwards.
    const uint8_t* p =
        image->data() + (static_cast<std::size_t>(image->height() - 1 - y) * image->width() + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

TEST_F(UiTest, WidgetsDrawTheirStateInPixels) {
    Panel* panel = Panel::create(Size(100, 100));
    panel->setBackgroundType(Panel::BackgroundType::Solid);
    panel->setBackgroundColor(Color3B(0, 255, 0));
    scene_->addChild(panel);

    Button* button = Button::create();
    button->setFixedSize(true);
    button->setContentSize(Size(80, 40));
    button->loadPictures("ui/btn_red.png", "ui/btn_blue.png", "");
    button->setAnchorPoint(Vec2(0, 0));
    button->setPosition(Vec2(200, 200));
    scene_->addChild(button);

    // A clipping view hides the part of its child outside it.
    ScrollPanel* view = ScrollPanel::create(Size(50, 50));
    view->setPosition(Vec2(400, 400));
    Panel* inside = Panel::create(Size(50, 200));
    inside->setBackgroundType(Panel::BackgroundType::Solid);
    inside->setBackgroundColor(Color3B(255, 255, 0));
    view->addChild(inside);
    scene_->addChild(view);
    view->jumpToBottom();

    Image* shot = ScreenCapture::captureRunningScene();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(pixelAt(shot, 50, 50), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixelAt(shot, 240, 220), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(shot, 420, 420), Color4B(255, 255, 0, 255));
    // The child is 200 high and would cover this point as well, but the view ends at y 450, so the
    // background shows.
    EXPECT_EQ(pixelAt(shot, 420, 470), Color4B(0, 0, 0, 255));

    inject::touchBegan(Vec2(240, 220));
    // Captured while the finger is still down, because the pressed picture shows only then.
    shot = ScreenCapture::captureRunningScene();
    EXPECT_EQ(pixelAt(shot, 240, 220), Color4B(0, 0, 255, 255));
    inject::touchEnded(Vec2(240, 220));
}

// A nine-slice image view keeps its size and its picture's corners, and
// stretches the edges and the centre (slices.png: 3 x 3 texels of colours).
TEST_F(UiTest, NineSliceImageViewKeepsCornersAndStretchesTheRest) {
    ImageWidget* image = ImageWidget::create();
    image->setNineSlice(true);
    // The middle texel of the 3 x 3 picture is the part that stretches, which leaves a border one
    // texel wide on each side.
    image->setCapInsets(Rect(1, 1, 1, 1));
    image->setContentSize(Size(30, 20));
    ASSERT_TRUE(image->loadPicture("ui/slices.png"));
    EXPECT_EQ(image->contentSize(), Size(30, 20)) << "a nine-slice view keeps its size";
    image->setAnchorPoint(Vec2(0, 0));
    image->setPosition(Vec2(100, 100));
    scene_->addChild(image);
    ASSERT_NE(TextureCache::instance().load("ui/slices.png"), nullptr);
    // Filtering would mix neighbouring texels where the picture is stretched, and the probes right
    // beside a border need the exact colours.
    TextureCache::instance().load("ui/slices.png")->setAntialiased(false);
    Image* shot = ScreenCapture::captureRunningScene();
    ASSERT_NE(shot, nullptr);
    // Points are counted from the view's lower left corner with y upwards, so y 19 is the top row
    // of a view 20 high.
    const struct {
        int x, y;
        Color4B colour;
    } probes[] = {
        {0, 19, Color4B(255, 0, 0, 255)},    // top-left corner
        {15, 19, Color4B(0, 255, 0, 255)},   // top edge
        {29, 19, Color4B(0, 0, 255, 255)},   // top-right corner
        {0, 10, Color4B(255, 255, 0, 255)},  // left edge
        {1, 10, Color4B(255, 0, 255, 255)},  // the centre begins one point in
        {15, 10, Color4B(255, 0, 255, 255)}, // centre
        {28, 1, Color4B(255, 0, 255, 255)},  // and ends one point before the corner
        {29, 10, Color4B(0, 255, 255, 255)}, // right edge
        {0, 0, Color4B(128, 0, 0, 255)},     // bottom-left corner
        {29, 0, Color4B(0, 0, 128, 255)},    // bottom-right corner
        {30, 10, Color4B(0, 0, 0, 255)},     // outside
    };
    for (const auto& p : probes) {
        EXPECT_EQ(pixelAt(shot, 100 + p.x, 100 + p.y), p.colour) << p.x << ", " << p.y;
    }
}

// A loading bar (and a slider's progress) shows the filled share of its
// picture at its own place (red left half, blue right half here) instead of
// squeezing the whole picture.
TEST_F(UiTest, FilledBarsShowTheFilledShareOfTheirPicture) {
    struct Case {
        ProgressBar::Direction direction;
        std::vector<std::pair<int, Color4B>> pixels; // x along the bar, colour
    };
    // Where the bar draws nothing, the black background of the scene is expected.
    const Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255), empty(0, 0, 0, 255);
    // At 50 % from the left, x 0 to 50 is filled and shows the red half. A squeezed picture would
    // turn blue at x 25, so the probe at 35 tells the two apart; from the right, the probe at 65
    // does the same.
    const Case cases[] = {
        {ProgressBar::Direction::LeftToRight, {{10, red}, {35, red}, {75, empty}}},
        {ProgressBar::Direction::RightToLeft, {{25, empty}, {65, blue}, {90, blue}}},
    };
    for (const Case& c : cases) {
        ProgressBar* bar = ProgressBar::create();
        bar->setFixedSize(true);
        bar->setContentSize(Size(100, 20));
        bar->setAnchorPoint(Vec2(0, 0));
        bar->setPosition(Vec2(100, 100));
        bar->loadPicture("ui/bar_halves.png");
        bar->setDirection(c.direction);
        bar->setPercent(50);
        scene_->addChild(bar);
        Image* shot = ScreenCapture::captureRunningScene();
        ASSERT_NE(shot, nullptr);
        for (const auto& [x, colour] : c.pixels) {
            EXPECT_EQ(pixelAt(shot, 100 + x, 110), colour) << "x " << x;
        }
        // Taken out before the next case, whose bar stands in the same place and expects an empty
        // half.
        bar->removeFromParent();
    }

    // A slider's progress picture fills the same way, from the left.
    Slider* slider = Slider::create();
    slider->loadPictures("", "ui/bar_halves.png", "");
    slider->setContentSize(Size(100, 20));
    slider->setAnchorPoint(Vec2(0, 0));
    slider->setPosition(Vec2(100, 100));
    slider->setPercent(50);
    scene_->addChild(slider);
    Image* shot = ScreenCapture::captureRunningScene();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(pixelAt(shot, 110, 110), red);
    // Again the telling probe: a squeezed picture would be blue at x 35.
    EXPECT_EQ(pixelAt(shot, 135, 110), red);
    EXPECT_EQ(pixelAt(shot, 175, 110), empty);
}

} // namespace

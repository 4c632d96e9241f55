// The first-run tutorial over the garden's stage (its real plots and seed tray,
// and buttons that carry the garden's names) with small tables written by
// each test: the controller's start, pause, resume and reported step, the
// overlay's step kinds, touches, spotlight, text box, drag arrow and hints,
// the searches that keep the game from locking, detaching between scenes and
// restarts of the process.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "GardenStage.h"

#include "Floriculture/GroundNode.h"
#include "Floriculture/SeedNode.h"
#include "Floriculture/SeedPageContrler.h"
#include "GameData/PlayerController.h"
#include "MetaScreens/GuidanceCfg.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/GuidanceLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/LayerBase/CFLayer.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Image.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetKinds.h"

// Lives outside the unnamed namespace, because a type in there would be a different one in each
// source file and no class header could name it. The tests use it to play the end of a run:
// afterwards the next getInstance() has to build a fresh controller that knows only what the
// settings store holds.
struct GuidanceControllerTestAccess {
    // The process ends: the controller and its overlay are gone.
    static void endProcess() {
        // A reference to the static pointer itself, so that the null written at the end clears the
        // singleton and not a local copy. With a copy, the next getInstance() would hand out the
        // deleted object.
        GuidanceController*& c = GuidanceController::m_pInstance;
        if (!c) return;
        // The overlay can be null here, when the tutorial never started or has already ended. It
        // leaves its parent first, while the controller still exists.
        if (c->m_pGuidanceLayer) c->m_pGuidanceLayer->removeFromParent();
        delete c;
        c = nullptr;
    }
};

namespace {

using engine::Vec2;

// The column order has to match the order in which writeTable() joins the fields of a Row; the
// step number comes first and is not part of Row.
const char* const kHeader = "steps,guidance_event,target_node_name,end_node_name,need_move_stencil,delay_"
                            "time,desc_id,desc_layout,show_ani";

// One table line without its step number, which writeTable() counts itself. An event of "click" is
// a tap step and "move" a drag; the empty event makes a timed step. The last two fields have
// defaults, so a brace list may stop after desc: {"click", "btn_task", "", 1, 0, 0} is a tap step
// with a centred text box.
struct Row {
    const char* event;
    const char* target;
    const char* end;
    int stencil;
    float delay;
    int desc;
    const char* layout = "C,C";
    int ani = 1;
};

// Seven timed steps without text and no wait, so that a test's own steps
// start at row 8 (the seed drag) or later.
std::vector<Row> quickRows(int count) { return std::vector<Row>(count, Row{"", "", "", 0, 0, 0}); }

// Shared stage for the tests: a garden with a seed in the tray and three named buttons that steps
// can point at. It starts no tutorial, because a test has to write its table before the controller
// reads it.
class GuidanceTest : public garden_test::GardenStage {
protected:
    // The seeds are given before the garden is built, so that the tray has an item 1 for seed() to
    // return and for steps that target "2001001".
    void SetUp() override {
        GardenStage::SetUp();
        giveSeeds(2001001, 3);
        buildGarden(true);
        back_ = addButton("btn_back", Vec2(100, 700), engine::Size(100, 40));
        sow_ = addButton("btn_sow", Vec2(320, 700), engine::Size(120, 60));
        task_ = addButton("btn_task", Vec2(540, 700), engine::Size(80, 80));
    }
    // The controller is a static singleton and would carry its overlay and state into the next
    // test. It is ended while the stage still stands, since the overlay may be a child of the
    // stage's scene.
    void TearDown() override {
        GuidanceControllerTestAccess::endProcess();
        GardenStage::TearDown();
    }

    // Writes the table (rows 1..n) where path names it under the writable
    // folder; "config/guidance_cfg1.csv" replaces the shipped one.
    std::string writeTable(const std::vector<Row>& rows,
                           const std::string& path = "config/guidance_cfg1.csv") {
        // The result is the full path, which tests that build a GuidanceLayer by hand pass to
        // create(); those that go through the controller ignore it. Numbering starts at 1, so the
        // row at index 7 of the vector is step 8.
        std::string text = std::string(kHeader) + "\r\n";
        int step = 1;
        for (const Row& r : rows) {
            // The layout is put in quotes because it holds a comma itself: C,C without them would
            // be read as two cells and push show_ani one column too far. Names are written bare
            // and so must not contain commas.
            text += std::to_string(step++) + "," + r.event + "," + r.target + "," + r.end + "," +
                    std::to_string(r.stencil) + "," + std::to_string(r.delay) + "," + std::to_string(r.desc) +
                    ",\"" + r.layout + "\"," + std::to_string(r.ani) + "\r\n";
        }
        writeFile(path, text);
        return writable_ + "tables/" + path;
    }
    // Can be called again within a test to replace a table. The folder joins the search paths once
    // only, after its first file exists.
    void writeFile(const std::string& path, const std::string& text) {
        const std::string full = writable_ + "tables/" + path;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        // The stream is a temporary, closed and flushed at the end of this statement, so a reader
        // that opens the file right afterwards sees the whole text.
        std::ofstream(full, std::ios::binary) << text;
        if (!searching_) engine::Files::instance().addSearchPath(writable_ + "tables/", true);
        searching_ = true;
    }

    // The button reports its touches to presses_ and so shows which touches the overlay let
    // through. The garden's UI layer holds the button; the returned pointer is valid only as long
    // as it stays there.
    engine::Button* addButton(const char* name, Vec2 centre, engine::Size size) {
        engine::Button* button = engine::Button::create("ui/public/btn_confirm.png");
        button->setFixedSize(true);
        button->setContentSize(size);
        button->setPosition(centre);
        button->setName(name);
        // An entry is name:phase@step, with the step index read at the moment of the callback, or
        // -1 without an overlay. In these tests phase 0 is the press, 2 a release on the button
        // and 3 a release off it, so "btn_sow:2@1" is a release heard when the overlay had already
        // moved on to index 1. The name is captured as a bare pointer and must outlive the button,
        // as a string literal does.
        button->setTouchCallback([this, name](engine::Ref*, int phase) {
            GuidanceLayer* o = overlay();
            presses_.push_back(std::string(name) + ":" + std::to_string(phase) + "@" +
                               std::to_string(o ? o->getStepIndex() : -1));
        });
        garden_->addToUILayer(button, 90);
        return button;
    }

    static GuidanceController* controller() { return GuidanceController::getInstance(); }
    static GuidanceLayer* overlay() { return GuidanceController::getInstance()->getGuidanceLayer(); }
    // Stands for one arrival in the garden: start, then resume. It may be repeated in the same
    // run, and a second call must not add a second overlay.
    void start() {
        controller()->startGuidance();
        controller()->resumeGuidance();
    }
    // Null both when there is no overlay and when the overlay has no child with that tag, so a
    // test that expects null should know that the overlay exists.
    static engine::Node* hint(int tag) { return overlay() ? overlay()->childByTag(tag) : nullptr; }
    static std::string shownText() {
        GuidanceLayer* o = overlay();
        return o && o->getText() && o->getTextBox()->isVisible() ? o->getText()->string() : "<none>";
    }
    static const std::string& text(int id) {
        return vimbaFramework::Localization::getInstance()->getString(id);
    }
    // Reads the value held in memory. To prove that the flag reached the file, a test has to call
    // reload() first.
    static bool done() { return engine::Settings::instance().getBool("key_init_guidance", false); }
    // Needs tray_, so it must not be called once a test has replaced the garden's scene.
    SeedNode* seed() const { return tray_->getItemNode(1); }

    engine::Button* back_ = nullptr;
    engine::Button* sow_ = nullptr;
    engine::Button* task_ = nullptr;
    std::vector<std::string> presses_;
    bool searching_ = false;
};

// ---------------------------------------------------------------- table rows

TEST_F(GuidanceTest, EachCellOfARowBecomesAFieldOfItsStep) {
    // The rows cover the odd cells too: a name path split at the slash, a quoted pair, a single
    // layout letter, an event in other letter case, a negative text id and a row with nothing but
    // its number.
    writeFile("rows.csv", std::string(kHeader) + "\r\n"
                                                 "1,click,a/b,,1,1.5,108001001,\"R,T\",1\r\n"
                                                 "2,move,2001001,farmland_4,0,0.25,0,\"L,B\",0\r\n"
                                                 "3,Click,x,,0,2,-5,C,0\r\n"
                                                 "4,,,,,,,,\r\n");
    vimbaFramework::CSVParse* table = vimbaFramework::CSVParse::create(writable_ + "tables/rows.csv", false);
    ASSERT_NE(table, nullptr);
    // Events are 0 for a tap, 1 for a drag and 2 for a timed step, which is also what an unknown
    // or empty event becomes. An empty name or layout cell gives a list holding one empty string,
    // not an empty list, and empty number cells give 0.
    struct Case {
        int step, event;
        std::vector<std::string> target, end;
        int stencil;
        float delay;
        std::string desc;
        std::vector<std::string> layout;
        int ani;
    } const cases[] = {
        {1, 0, {"a", "b"}, {""}, 1, 1.5f, text(108001001), {"R", "T"}, 1},
        {2, 1, {"2001001"}, {"farmland_4"}, 0, 0.25f, "", {"L", "B"}, 0},
        {3, 2, {"x"}, {""}, 0, 2, "", {"C"}, 0}, // letter case makes a timed step; a negative id no text
        {4, 2, {""}, {""}, 0, 0, "", {""}, 0},
    };
    // Row 0 of the table is the header, so the data rows count from 1 while the cases count from
    // 0.
    for (int row = 1; row <= 4; ++row) {
        const Case& c = cases[row - 1];
        GuidanceCfg cfg;
        EXPECT_TRUE(cfg.initFromCSV(table, row));
        EXPECT_EQ(cfg.getStep(), c.step);
        EXPECT_EQ(cfg.getEvent(), c.event) << row;
        EXPECT_EQ(cfg.getTargetNodeNames(), c.target) << row;
        EXPECT_EQ(cfg.getEndNodeNames(), c.end) << row;
        EXPECT_EQ(cfg.getNeedMoveStencil(), c.stencil) << row;
        EXPECT_FLOAT_EQ(cfg.getDelayTime(), c.delay) << row;
        EXPECT_EQ(cfg.getDescrition(), c.desc) << row;
        EXPECT_EQ(cfg.getLayout(), c.layout) << row;
        EXPECT_EQ(cfg.getIsShowDescAnimation(), c.ani) << row;
    }
}

// ---------------------------------------------------------------- starting

TEST_F(GuidanceTest, AFirstArrivalAtLevelOneStartsTheOverlayOnceAboveEverything) {
    writeTable({{"", "", "", 0, 1, 108001001}, {"click", "btn_task", "", 1, 1, 0}});
    start();
    GuidanceLayer* layer = overlay();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parent(), scene_);
    EXPECT_EQ(layer->localZOrder(), 65555);
    EXPECT_TRUE(controller()->isProgramGuiding());
    EXPECT_TRUE(controller()->isInitialGuidance());
    start(); // a second arrival in the same run
    EXPECT_EQ(overlay(), layer);
    EXPECT_EQ(childrenOfScene<GuidanceLayer>().size(), 1u);
}

// Two separate reasons to show nothing, a level above one and a flag already set, must both leave
// the flag stored. The case at level 1 with the flag set proves that the flag alone is enough.
TEST_F(GuidanceTest, APlayerAboveLevelOneOrPastTheTutorialSeesNothingAndTheKeyIsStored) {
    struct Case {
        const char* name;
        int level;
        bool doneBefore;
    } const cases[] = {{"level 2", 2, false}, {"level 9", 9, false}, {"done before", 1, true}};
    for (const Case& c : cases) {
        writeTable({{"click", "btn_task", "", 1, 0, 0}});
        engine::Settings::instance().setInt(LEVEL_KEY, c.level);
        engine::Settings::instance().setBool("key_init_guidance", c.doneBefore);
        // Comes after the level is written to the settings, because the player controller has to
        // take up the new level before start() asks for it.
        PlayerController::getInstance()->init();
        start();
        EXPECT_EQ(overlay(), nullptr) << c.name;
        EXPECT_FALSE(controller()->isProgramGuiding()) << c.name;
        EXPECT_FALSE(controller()->isInitialGuidance()) << c.name;
        // Reading the store again from its file drops whatever was only in memory, so done() below
        // is true only if the flag was really written out.
        engine::Settings::instance().reload();
        EXPECT_TRUE(done()) << c.name << ": stored and flushed";
        // The next case needs a controller that has not yet made up its mind.
        GuidanceControllerTestAccess::endProcess();
    }
}

// Covers two ways to have no steps: no file at all, where create() itself returns null, and a file
// with only its header, where the controller has to cope with that null.
TEST_F(GuidanceTest, AMissingOrEmptyTableShowsNoTutorialAndCountsItDone) {
    {
        engine::LogCapture log;
        EXPECT_EQ(GuidanceLayer::create("config/no_such_table.csv"), nullptr);
        EXPECT_TRUE(log.contains("no tutorial steps in 'config/no_such_table.csv'"));
    }
    writeFile("config/guidance_cfg1.csv", std::string(kHeader) + "\r\n");
    engine::LogCapture log;
    start();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(controller()->isProgramGuiding());
    EXPECT_TRUE(log.contains("no tutorial to play, marked as done"));
    EXPECT_FALSE(controller()->isInitialGuidance()) << "ads are not held back for good";
}

// ---------------------------------------------------------------- timed steps and the text box

TEST_F(GuidanceTest, ATimedStepsTextLastsTheNextStepsDelayWhichThenShowsAtOnce) {
    // A row's delay is the time before it shows, and the text of the row before stays up
    // meanwhile. Here text 1 appears at 1.0 s, text 2 at 1.0 + 2.0 = 3.0 s and the tap step at 3.0
    // + 0.5 = 3.5 s. The checks stand 0.1 s on either side of these moments.
    writeTable({{"", "", "", 0, 1.0f, 108001001},
                {"", "", "", 0, 2.0f, 108001002},
                {"click", "btn_task", "", 1, 0.5f, 108001003}});
    start();
    advance(0.9);
    EXPECT_EQ(shownText(), "<none>");
    advance(0.2); // 1.1 s
    EXPECT_EQ(shownText(), text(108001001));
    advance(1.8); // 2.9 s: still the first text, for the second step's delay
    EXPECT_EQ(shownText(), text(108001001));
    advance(0.2); // 3.1 s: the second step, with no wait of its own
    EXPECT_EQ(shownText(), text(108001002));
    EXPECT_EQ(hint(GuidanceLayer::kTargetHintTag), nullptr);
    advance(0.3); // 3.4 s
    EXPECT_EQ(shownText(), text(108001002));
    advance(0.2); // 3.6 s
    EXPECT_EQ(shownText(), text(108001003));
    EXPECT_NE(hint(GuidanceLayer::kTargetHintTag), nullptr);
}

// The figures follow from the sizes: centred is (640 - 560) / 2 = 40 and (960 - 150) / 2 = 405,
// right is 640 - 560 = 80 and top is 960 - 150 - 80 = 730. The bottom depends on the column: 0
// with L, 80 with C. Unknown letters fall back to left and bottom, so "Q,Z" lands where "L,B"
// does.
TEST_F(GuidanceTest, TheTextBoxStandsWhereItsLayoutPairSays) {
    // The box is 560 x 150 on the 640 x 960 screen.
    struct Case {
        const char* layout;
        Vec2 at;
    } const cases[] = {{"L,B", {20, 0}},   {"C,B", {40, 80}},  {"R,T", {80, 730}}, {"C,C", {40, 405}},
                       {"R,C", {80, 405}}, {"L,T", {20, 730}}, {"Q,Z", {20, 0}},   {"C,Z", {40, 80}}};
    int i = 0;
    for (const Case& c : cases) {
        // The second row's 5 s delay is what keeps the first row's text on screen while its box is
        // measured.
        const std::string path = writeTable({{"", "", "", 0, 0, 108001001, c.layout}, {"", "", "", 0, 5, 0}},
                                            "box" + std::to_string(i++) + ".csv");
        GuidanceLayer* layer = GuidanceLayer::create(path.c_str());
        ASSERT_NE(layer, nullptr);
        // The layer is added by hand without the controller, which shows that it plays its table
        // on its own once it is in a scene.
        scene_->addChild(layer, 65555);
        frames(2);
        ASSERT_NE(layer->getTextBox(), nullptr) << c.layout;
        EXPECT_EQ(layer->getTextBox()->position(), c.at) << c.layout;
        EXPECT_EQ(layer->getTextBox()->localZOrder(), GuidanceLayer::kTextBoxZOrder);
        layer->removeFromParent();
    }
}

TEST_F(GuidanceTest, TheTextIsTypedOutInTheGamesFontInChineseOnly) {
    for (const char* language : {"zh", "en"}) {
        useLanguage(language);
        const std::string path = writeTable({{"", "", "", 0, 0, 108001001}, {"", "", "", 0, 5, 0}},
                                            std::string(language) + ".csv");
        GuidanceLayer* layer = GuidanceLayer::create(path.c_str());
        scene_->addChild(layer, 65555);
        // One frame is enough to set the text but too short to type it out, so the shown part must
        // still be shorter than the whole.
        frames(1);
        engine::TextWidget* t = layer->getText();
        ASSERT_NE(t, nullptr) << language;
        EXPECT_EQ(t->string(), text(108001001));
        EXPECT_TRUE(t->isTyping()) << language;
        EXPECT_LT(engine::utf8::length(t->shownString()), engine::utf8::length(t->string()));
        EXPECT_EQ(t->fontName() == GuidanceLayer::kChineseFont, std::string(language) == "zh") << language;
        // Allows 0.01 s for each character plus 0.1 s of slack. The length is counted in
        // characters, not bytes, since a Chinese character takes several bytes in UTF-8.
        advance(0.01 * engine::utf8::length(t->string()) + 0.1);
        EXPECT_EQ(t->shownString(), t->string()) << language;
        layer->removeFromParent();
    }
}

// ---------------------------------------------------------------- tap steps

TEST_F(GuidanceTest, ATapStepLetsOnlyTouchesStartingOnItsTargetThrough) {
    writeTable({{"click", "btn_sow", "", 1, 0, 108001004},
                {"click", "btn_task", "", 1, 1.0f, 108001005},
                {"", "", "", 0, 5, 0}});
    start();
    frames(2);
    ASSERT_EQ(overlay()->getTargetNode(), sow_);
    engine::Node* tapHint = hint(GuidanceLayer::kTargetHintTag);
    ASSERT_NE(tapHint, nullptr);
    EXPECT_EQ(tapHint->position(), Vec2(320, 700));

    tapNode(task_); // starts outside the target: swallowed
    EXPECT_TRUE(presses_.empty());

    tapNode(sow_); // completed before the button's own handler hears the end
    EXPECT_EQ(presses_, (std::vector<std::string>{"btn_sow:0@0", "btn_sow:2@1"}));
    EXPECT_EQ(overlay()->getStepIndex(), 1);
    EXPECT_EQ(hint(GuidanceLayer::kTargetHintTag), nullptr);
    EXPECT_FALSE(done()) << "only from the fifth step on";

    // The second row's wait of 1.0 s has only just begun, so no target is set and even the button
    // of the coming step must stay out of reach.
    presses_.clear();
    tapNode(task_); // between the completion and the next step's display: swallowed
    tapNode(sow_);
    EXPECT_TRUE(presses_.empty());

    advance(1.1);
    ASSERT_EQ(overlay()->getTargetNode(), task_);
    // Sliding off the pressed button completes nothing.
    engine::inject::touchBegan(centreOf(task_));
    engine::inject::touchMoved(Vec2(540, 500));
    engine::inject::touchEnded(Vec2(540, 500));
    EXPECT_EQ(overlay()->getStepIndex(), 1);
    // The touch began on the target and so reached the button, which then hears it end outside as
    // phase 3. Only the first and last entries are compared, because moves may be recorded between
    // them.
    EXPECT_EQ(presses_.front(), "btn_task:0@1");
    EXPECT_EQ(presses_.back(), "btn_task:3@1");
}

TEST_F(GuidanceTest, TheSpotlightGrowsToTwiceTheTargetsLargerRatioAndParksOffScreen) {
    // The first row has no target, so the spotlight can be seen parked while the second row's wait
    // of 1.0 s runs.
    writeTable({{"", "", "", 0, 0, 0}, {"click", "btn_back", "", 1, 1.0f, 0}, {"", "", "", 0, 5, 0}});
    start();
    frames(1);
    // Twice the 640 x 960 screen in both directions, far enough out that no part of the hole
    // shows.
    const Vec2 parked(1280, 1920);
    EXPECT_EQ(overlay()->getSpotlight()->position(), parked);
    EXPECT_EQ(overlay()->getSpotlightRim()->position(), parked);
    advance(1.1);
    // A 100 x 40 target under a 50 x 50 picture: 2 x max(2, 0.8).
    ASSERT_EQ(overlay()->getSpotlight()->contentSize(), engine::Size(50, 50));
    EXPECT_FLOAT_EQ(overlay()->getSpotlight()->scale(), 4);
    EXPECT_FLOAT_EQ(overlay()->getSpotlightRim()->scale(), 4);
    EXPECT_EQ(overlay()->getSpotlight()->position(), Vec2(100, 700));
    EXPECT_EQ(overlay()->getSpotlightRim()->position(), Vec2(100, 700));
    EXPECT_EQ(overlay()->getSpotlightRim()->localZOrder(), GuidanceLayer::kRimZOrder);
    EXPECT_EQ(overlay()->getClippingNode()->stencil(), overlay()->getSpotlight());
    // Inverted clipping draws the shade everywhere except under the spotlight's picture; without
    // it the shade would fill the hole and leave the rest of the screen bright.
    EXPECT_TRUE(overlay()->getClippingNode()->isInverted());
    EXPECT_FLOAT_EQ(overlay()->getClippingNode()->alphaThreshold(), 0.7f);
}

TEST_F(GuidanceTest, OneCaptureShowsTheHoleOverTheTargetAndTheShadeElsewhere) {
    // A plain opaque colour behind everything makes the blended values predictable.
    scene_->addChild(engine::LayerColor::create(engine::Color4B(200, 100, 240, 255)), -1);
    // Hiding the garden removes its pictures from the capture and also takes its own btn_back out
    // of the search, so the plain node of the same name below becomes the target.
    garden_->setVisible(false);
    engine::Node* target = engine::Node::create();
    target->setName("btn_back");
    target->setContentSize(engine::Size(100, 40));
    target->setPosition(50, 300); // centre (100, 320)
    scene_->addChild(target);
    writeTable({{"click", "btn_back", "", 1, 0, 0}, {"", "", "", 0, 5, 0}});
    start();
    frames(2);
    engine::Image* shot = engine::ScreenCapture::captureRunningScene();
    ASSERT_NE(shot, nullptr);
    // Scene points count y from the bottom and image rows from the top, so y = 320 in a picture
    // 960 high is row 639.
    auto at = [&](int x, int y) { return shot->pixel(x, shot->height() - 1 - y); };
    // Inside the hole (radius 100 round the centre), beside the tap hint.
    EXPECT_EQ(at(160, 320).r, 200);
    EXPECT_EQ(at(100, 380).b, 240);
    // Elsewhere the shade: black at alpha 130 over the background.
    for (Vec2 p : {Vec2(400, 600), Vec2(100, 500), Vec2(320, 100)}) {
        // The shade lets (255 - 130) / 255 of the background through: red 200 becomes about 98 and
        // blue 240 about 117. The margin of 2 allows for rounding in the blend.
        const engine::Color4B c = at(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_NEAR(c.r, 200 * 125 / 255, 2) << p.x << "," << p.y;
        EXPECT_NEAR(c.b, 240 * 125 / 255, 2) << p.x << "," << p.y;
    }
}

// ---------------------------------------------------------------- the seed drag

class GuidanceDragTest : public GuidanceTest {
protected:
    // Puts the drag in row 8, the number the garden's plot reports when a seed is sown. Row 9
    // waits 1.0 s, which leaves time to look at the overlay between the two steps, and row 10
    // keeps row 9 from being the last.
    void SetUp() override {
        GuidanceTest::SetUp();
        std::vector<Row> rows = quickRows(7);
        rows.push_back({"move", "2001001", "farmland_4", 1, 0, 108001008});
        rows.push_back({"click", "btn_task", "", 1, 1.0f, 0});
        rows.push_back({"", "", "", 0, 5, 0});
        writeTable(rows);
        start();
        advance(0.5);
        // The index counts from 0, so 7 is row 8. A failure here is fatal and stops the test body
        // from running on a step that is not the drag.
        ASSERT_EQ(overlay()->getStepIndex(), 7);
    }
};

TEST_F(GuidanceDragTest, TheDragShowsTwoSpotlightsBothHintsAndTheArrow) {
    GuidanceLayer* o = overlay();
    EXPECT_EQ(o->getTargetNode(), seed());
    EXPECT_EQ(o->getDropNode(), plot(4));
    // The first stencil is the usual spotlight over the seed; the second is added for the drop and
    // found by its tag.
    ASSERT_EQ(o->getClippingNode()->stencils().size(), 2u);
    engine::Node* dropLight = o->getClippingNode()->stencilByTag(GuidanceLayer::kDropHintTag);
    ASSERT_NE(dropLight, nullptr);
    EXPECT_EQ(dropLight->position(), centreOf(plot(4)));
    ASSERT_NE(hint(GuidanceLayer::kDropRimTag), nullptr);
    EXPECT_EQ(hint(GuidanceLayer::kDropRimTag)->localZOrder(), GuidanceLayer::kRimZOrder);
    ASSERT_NE(hint(GuidanceLayer::kDropHintTag), nullptr);
    EXPECT_EQ(hint(GuidanceLayer::kDropHintTag)->position(), centreOf(plot(4)));
    EXPECT_EQ(hint(GuidanceLayer::kTargetHintTag)->position(), centreOf(seed()));
    auto* arrow = dynamic_cast<engine::NineSliceSprite*>(hint(GuidanceLayer::kArrowTag));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->localZOrder(), GuidanceLayer::kArrowZOrder);
    EXPECT_EQ(arrow->capInsets(), engine::Rect(0, 28, 51, 30));
    EXPECT_TRUE(o->isScheduled("key_shcedule_move_hint_animation"));
}

TEST_F(GuidanceDragTest, OnlyTheGardensReportOfStepEightCompletesIt) {
    tapNode(seed()); // a touch ending on the target is no drag
    EXPECT_EQ(overlay()->getStepIndex(), 7);
    // setStepCompleted() takes the row number counted from 1, while getStepIndex() counts from 0.
    // That 7 is ignored here shows that the number is not compared with the index itself.
    for (int other : {1, 7, 9}) controller()->setStepCompleted(other);
    EXPECT_EQ(overlay()->getStepIndex(), 7);

    dragSeedOnto(1, plot(4)); // the touch reaches the tray; plot 4 reports step 8
    EXPECT_TRUE(plot(4)->isSowing());
    GuidanceLayer* o = overlay();
    EXPECT_EQ(o->getStepIndex(), 8);
    for (int tag : {GuidanceLayer::kArrowTag, GuidanceLayer::kTargetHintTag, GuidanceLayer::kDropHintTag,
                    GuidanceLayer::kDropRimTag})
        EXPECT_EQ(hint(tag), nullptr) << tag;
    EXPECT_FALSE(o->isScheduled("key_shcedule_move_hint_animation"));
    EXPECT_EQ(o->getClippingNode()->stencils().size(), 1u) << "the next step moves the spotlight";
    EXPECT_EQ(o->getDropNode(), nullptr);
    EXPECT_FALSE(done()) << "a reported drag does not mark the tutorial done";
    advance(1.1);
    EXPECT_EQ(o->getTargetNode(), task_);
}

TEST_F(GuidanceDragTest, AReportWhileTheOverlayIsOffTheStageDoesNothing) {
    // The number reported below is the right one for this step, so only the overlay's absence from
    // the stage can be the reason it is ignored.
    controller()->pauseGuidance();
    EXPECT_EQ(overlay()->parent(), nullptr);
    controller()->setStepCompleted(8);
    EXPECT_EQ(overlay()->getStepIndex(), 7);
}

TEST_F(GuidanceTest, TheArrowTurnsTowardsTheDropInEveryDirectionAndSweepsThere) {
    // A single long timed step without a target: the overlay draws no arrow of its own and the
    // test can call showHintDragMove() directly.
    writeTable({{"", "", "", 0, 10, 0}});
    start();
    GuidanceLayer* o = overlay();
    struct Case {
        Vec2 end;
        // Scene y points up while rotation runs clockwise, so the sign is turned: an end straight
        // above the start gives -90, and one up and to the right by 100 each gives -45. In the
        // last case start and end are the same point, which must give 0 and not NaN.
        float rotation; // clockwise degrees
    } const cases[] = {{{300, 100}, 0},  {{100, 300}, -90},  {{100, -100}, 90}, {{200, 200}, -45},
                       {{0, 200}, -135}, {{-100, 100}, 180}, {{100, 100}, 0}};
    for (const Case& c : cases) {
        o->showHintDragMove(Vec2(100, 100), c.end);
        auto* arrow = dynamic_cast<engine::NineSliceSprite*>(o->childByTag(GuidanceLayer::kArrowTag));
        ASSERT_NE(arrow, nullptr);
        EXPECT_FALSE(std::isnan(arrow->rotation()));
        EXPECT_NEAR(std::fabs(arrow->rotation()), std::fabs(c.rotation), 0.01) << c.end.x << "," << c.end.y;
        // Turning by 180 and by -180 looks the same, so for that case only the size of the angle,
        // checked above, counts.
        if (c.rotation != 180) {
            EXPECT_NEAR(arrow->rotation(), c.rotation, 0.01) << c.end.x << "," << c.end.y;
        }
        // Stops the animation and removes the arrow before the next case, so that childByTag()
        // cannot find the old arrow in place of the new one.
        o->unschedule(GuidanceLayer::kArrowKey);
        arrow->removeFromParent();
    }
    // Grows from the start by 10 a frame at full opacity, then keeps its head
    // on the end while its tail follows, fading.
    o->showHintDragMove(Vec2(100, 100), Vec2(200, 100));
    auto* arrow = dynamic_cast<engine::NineSliceSprite*>(o->childByTag(GuidanceLayer::kArrowTag));
    const float initial = arrow->contentSize().width;
    frames(1);
    EXPECT_FLOAT_EQ(arrow->contentSize().width, initial + 10);
    EXPECT_EQ(arrow->anchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(arrow->position(), Vec2(100, 100));
    EXPECT_EQ(arrow->opacity(), 255);
    int grow = 1;
    // The anchor moving from the left edge to the right one marks the change from growing to
    // shrinking. The limit of 100 frames keeps a broken animation from looping for ever; a
    // distance of 100 at 10 a frame needs about ten.
    while (arrow->anchorPoint().x == 0 && grow < 100) {
        frames(1);
        ++grow;
    }
    EXPECT_EQ(arrow->anchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(arrow->position(), Vec2(200, 100));
    // The first frame after the change has already faded by one step: 255 - 10 = 245.
    EXPECT_EQ(arrow->opacity(), 245);
    // The arrow must have come within two steps of 10 of the full distance of 100 before its tail
    // starts to follow.
    EXPECT_GE(arrow->contentSize().width, 100 - 20);
}

// ---------------------------------------------------------------- the game is never locked

TEST_F(GuidanceTest, ATargetNotOnScreenIsLookedForAgainUntilItComes) {
    // Two buttons carry the wanted name, one at x = 2000 beyond the screen's 640 and one hidden,
    // and the search has to pass over both. The 2.0 s spent here stay well under the five seconds
    // after which a step is skipped.
    writeTable({{"click", "btn_missing", "", 1, 0, 0}, {"", "", "", 0, 5, 0}});
    engine::Button* late = addButton("btn_missing", Vec2(2000, 300), engine::Size(80, 40)); // off screen
    engine::Button* hidden = addButton("btn_missing", Vec2(320, 300), engine::Size(80, 40));
    hidden->setVisible(false);
    start();
    advance(2.0);
    EXPECT_EQ(overlay()->getTargetNode(), nullptr);
    EXPECT_EQ(hint(GuidanceLayer::kTargetHintTag), nullptr);
    tapNode(sow_); // swallowed meanwhile
    EXPECT_TRUE(presses_.empty());
    late->setPosition(320, 200);
    // No event announces that the button has moved; the repeated search alone has to notice it
    // within this time.
    advance(0.6);
    EXPECT_EQ(overlay()->getTargetNode(), late);
    EXPECT_NE(hint(GuidanceLayer::kTargetHintTag), nullptr);
}

TEST_F(GuidanceTest, ATargetTheSceneReplacedIsFoundAgainAtTheNextTouch) {
    // The second row keeps the tutorial running after the tap. Were the tap step the last one,
    // completing it would end the tutorial and leave no overlay whose index could be read.
    writeTable({{"click", "btn_sow", "", 1, 0, 0}, {"", "", "", 0, 5, 0}});
    start();
    frames(2);
    ASSERT_EQ(overlay()->getTargetNode(), sow_);
    sow_->removeFromParent();
    engine::Button* again = addButton("btn_sow", Vec2(200, 500), engine::Size(120, 60));
    // No frame runs between the removal and this tap, so the new button can only be found by the
    // touch itself, not by a timed search. The tap must then count for the step and also reach the
    // button.
    tapNode(again);
    EXPECT_EQ(overlay()->getStepIndex(), 1);
    EXPECT_EQ(presses_, (std::vector<std::string>{"btn_sow:0@0", "btn_sow:2@1"}));
}

// The rows stand on either side of the fifth step, from which on the tutorial counts as done:
// skipping row 4 leaves the flag unset, skipping row 5 sets it. A skipped step is thus treated
// like one completed by a touch.
TEST_F(GuidanceTest, AStepWhoseTargetNeverComesIsSkippedAfterFiveSeconds) {
    struct Case {
        int row; // of the missing target
        bool doneAfter;
    } const cases[] = {{1, false}, {4, false}, {5, true}, {6, true}};
    for (const Case& c : cases) {
        // The earlier cases may have set the flag, and with it set start() would show no tutorial.
        engine::Settings::instance().setBool("key_init_guidance", false);
        std::vector<Row> rows = quickRows(c.row - 1);
        rows.push_back({"click", "btn_missing", "", 1, 0, 0});
        rows.push_back({"click", "btn_task", "", 1, 0, 0});
        rows.push_back({"", "", "", 0, 5, 0});
        writeTable(rows);
        start();
        advance(0.5);
        ASSERT_EQ(overlay()->getStepIndex(), c.row - 1) << c.row;
        // Created only now, so that it catches messages from the wait for the missing target and
        // not from the start.
        engine::LogCapture log;
        advance(4.3);
        EXPECT_EQ(overlay()->getStepIndex(), c.row - 1) << c.row << ": still looked for at 4.8 s";
        // Brings the total to 0.5 + 4.3 + 0.4 = 5.2 s, just past the limit. The quick rows before
        // the missing target use up a few frames of that, which the margin has to cover.
        advance(0.4);
        EXPECT_EQ(overlay()->getStepIndex(), c.row) << c.row;
        EXPECT_TRUE(log.contains("step " + std::to_string(c.row) + " ('btn_missing' to '') skipped"))
            << c.row;
        EXPECT_EQ(done(), c.doneAfter) << c.row;
        advance(0.1);
        EXPECT_EQ(overlay()->getTargetNode(), task_) << c.row;
        GuidanceControllerTestAccess::endProcess();
    }
}

TEST_F(GuidanceTest, ASeedSownDuringTheTrayStepLeavesTheDragToSkipItself) {
    // Row 5 spotlights the tray's seed; a drag from it still reaches the tray.
    std::vector<Row> rows = quickRows(4);
    rows.push_back({"click", "2001001", "", 1, 0, 108001005});
    rows.push_back({"", "", "", 0, 0, 0});
    rows.push_back({"", "", "", 0, 0, 0});
    rows.push_back({"move", "2001001", "farmland_4", 1, 0, 108001008});
    rows.push_back({"click", "btn_task", "", 1, 0, 0});
    rows.push_back({"", "", "", 0, 5, 0});
    writeTable(rows);
    start();
    advance(0.5);
    ASSERT_EQ(overlay()->getTargetNode(), seed());
    // The plot reports step 8 as it is sown, but the overlay is still at row 5, so the report
    // changes nothing. Row 8 will later find its plot taken.
    dragSeedOnto(1, plot(4));
    EXPECT_TRUE(plot(4)->isSowing()) << "the drop landed";
    EXPECT_EQ(overlay()->getStepIndex(), 4) << "a drag ending off the target is no tap";
    // The fixture gave three seeds, so one is left in the tray to tap after the drop.
    tapNode(seed());
    EXPECT_TRUE(done()) << "row 5 completed by a touch";
    engine::LogCapture log;
    // Half a second covers the two quick rows and the skip: an occupied drop node is passed over
    // at once, without the five seconds allowed for a missing one.
    advance(0.5);
    EXPECT_TRUE(
        log.contains("step 8 ('2001001' to 'farmland_4') skipped: its drop node already holds a flower"));
    EXPECT_EQ(overlay()->getStepIndex(), 8);
    EXPECT_EQ(overlay()->getTargetNode(), task_);
    EXPECT_EQ(overlay()->getClippingNode()->stencils().size(), 1u);
}

// ---------------------------------------------------------------- between scenes

TEST_F(GuidanceTest, TheOverlayFollowsThePlayerToEachSceneAndShowsTheStepThereAgain) {
    writeTable(
        {{"click", "btn_back", "", 1, 0, 0}, {"click", "btn_sow", "", 1, 0, 0}, {"", "", "", 0, 5, 0}});
    start();
    frames(2);
    // A reference of the test's own, so that the layer can still be examined while it has no
    // parent.
    engine::RefPtr<GuidanceLayer> o(overlay());
    ASSERT_EQ(o->getTargetNode(), back_);
    tapNode(back_);
    frames(2);
    ASSERT_EQ(o->getTargetNode(), sow_);

    // To another scene (the dressing room) with a node of the same name, and back.
    controller()->pauseGuidance();
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_EQ(o->getTargetNode(), nullptr) << "the nodes of the scene left are forgotten";
    EXPECT_EQ(o->childByTag(GuidanceLayer::kTargetHintTag), nullptr);
    engine::Scene* room = engine::Scene::create();
    engine::Node* roomSow = engine::Node::create();
    roomSow->setName("btn_sow");
    roomSow->setContentSize(engine::Size(80, 80));
    roomSow->setPosition(200, 200);
    room->addChild(roomSow);
    engine::Director::instance().replaceScene(room);
    // The frames that follow destroy the garden, so the fixture's pointers into it are cleared.
    // The three buttons go with it: back_, sow_ and task_ must not be used from here on.
    garden_ = nullptr;
    tray_ = nullptr;
    frames(2); // the garden is gone
    controller()->resumeGuidance();
    EXPECT_EQ(o->parent(), room);
    EXPECT_EQ(o->localZOrder(), 65555);
    frames(2);
    EXPECT_EQ(o->getStepIndex(), 1) << "the step counter survives";
    EXPECT_EQ(o->getTargetNode(), roomSow);
    // The node stands at (200, 200) by its lower left corner and is 80 x 80, so its centre, where
    // the hint belongs, is (240, 240).
    EXPECT_EQ(o->childByTag(GuidanceLayer::kTargetHintTag)->position(), Vec2(240, 240));
    tapNode(roomSow);
    EXPECT_EQ(o->getStepIndex(), 2);
    EXPECT_EQ(childrenOf<GuidanceLayer>(room).size(), 1u);
}

TEST_F(GuidanceTest, AStepPendingWhileDetachedContinuesItsWait) {
    writeTable({{"", "", "", 0, 2.0f, 108001001}, {"", "", "", 0, 5, 0}});
    start();
    advance(1.0);
    controller()->pauseGuidance();
    // This time must not count. Had the wait of 2.0 s gone on, it would be over by now; had it
    // been restarted on return, the 1.1 s below would be too short. Only 1.0 + 1.1 = 2.1 s fits.
    advance(3.0); // paused with the overlay
    EXPECT_EQ(shownText(), "<none>");
    controller()->resumeGuidance(); // not restarted: one more second
    advance(1.1);
    EXPECT_EQ(shownText(), text(108001001));
}

// ---------------------------------------------------------------- ending and restarts

TEST_F(GuidanceTest, TheLastStepEndsTheTutorialFromInsideTheOverlaysOwnCallbacks) {
    // Four ways to reach the end: a touch, a timer after a text, a report from the game, and a
    // table that never made a text box, so that the ending cannot rely on one being there.
    struct Case {
        const char* name;
        std::vector<Row> rows;
    } const cases[] = {
        {"tap", {{"click", "btn_sow", "", 1, 0, 108001001}}},
        {"timed", {{"", "", "", 0, 0, 108001001}, {"", "", "", 0, 0.5f, 0}}},
        {"report", {{"move", "btn_sow", "btn_task", 1, 0, 0}}},
        {"no text ever", {{"", "", "", 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        // The process is not ended between the cases, so start() also has to build a new overlay
        // on a controller whose last tutorial has finished.
        writeTable(c.rows);
        start();
        // The overlay is taken off the stage and dropped by the controller when it ends; this
        // reference keeps it alive for the checks after that.
        engine::RefPtr<GuidanceLayer> o(overlay());
        ASSERT_TRUE(o) << c.name;
        frames(2);
        if (std::string(c.name) == "tap") tapNode(sow_);
        // Reports row 1, which shows that any drag step takes its own row number and that 8 is not
        // special to the overlay.
        if (std::string(c.name) == "report") controller()->setStepCompleted(1);
        advance(1.0);
        EXPECT_FALSE(controller()->isProgramGuiding()) << c.name;
        EXPECT_EQ(overlay(), nullptr) << c.name;
        EXPECT_EQ(o->parent(), nullptr) << c.name;
        EXPECT_TRUE(childrenOfScene<GuidanceLayer>().empty()) << c.name;
        o->exitGuidance(); // once more, with nothing left: harmless
    }
}

struct RestartCase {
    const char* name;
    int tapsDone; // tap steps completed before the process ends
    bool tutorialAgain;
};

// Makes the test framework print the case by name in place of its raw bytes. It has to stand in
// the same namespace as the type to be found.
void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class GuidanceRestartTest : public GuidanceTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(GuidanceRestartTest, ARunEndedFromTheFifthTapOnShowsNoTutorialNextTime) {
    const RestartCase& c = GetParam();
    std::vector<Row> rows;
    // Neighbouring steps have different targets, so a tap cannot count for two of them. Six rows
    // leave one step open after five taps, so that the overlay still exists when its index is
    // checked.
    for (int i = 0; i < 6; ++i) rows.push_back({"click", i % 2 ? "btn_task" : "btn_sow", "", 1, 0, 0});
    writeTable(rows);
    start();
    for (int i = 0; i < c.tapsDone; ++i) {
        // A step has to be shown before its target accepts a touch; tapping at once would be
        // swallowed.
        frames(2);
        tapNode(i % 2 ? task_ : sow_);
    }
    frames(2);
    ASSERT_EQ(overlay()->getStepIndex(), c.tapsDone);

    // The process ends; the next one reads the settings store from its file.
    GuidanceControllerTestAccess::endProcess();
    engine::Settings::instance().reload();
    // This call builds the new controller, which has to answer from the stored flag alone, before
    // start() is called.
    EXPECT_EQ(controller()->isInitialGuidance(), c.tutorialAgain);
    start();
    EXPECT_EQ(overlay() != nullptr, c.tutorialAgain);
    if (overlay()) {
        // Only the done flag outlives the process, not the step reached: after four taps the
        // tutorial begins again from the first.
        EXPECT_EQ(overlay()->getStepIndex(), 0) << "from step 1 again";
    }
    TQAdsManager* ads = TQAdsManager::getInstance();
    ads->showBannerAds();
    // With the flag stored after five taps the banner is shown and counted once; while the
    // tutorial is on again the request is dropped and the count stays at 0.
    EXPECT_EQ(ads->bannerCount, c.tutorialAgain ? 0 : 1) << "ads held back while the tutorial runs";
}

// Four and five taps are the two sides of the limit at which the flag is stored. The names become
// part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, GuidanceRestartTest,
                         ::testing::Values(RestartCase{"AtStart", 0, true},
                                           RestartCase{"AfterStepFour", 4, true},
                                           RestartCase{"AfterStepFive", 5, false}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) { return info.param.name; });

} // namespace

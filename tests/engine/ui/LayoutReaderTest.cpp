/*
 * Loads layout fixtures through LayoutReader and checks the node trees, widget properties,
 * placement and log lines that come out. Nodes are searched by name, with findAs adding a check of
 * the kind. Placement is checked as loaded and again after the root is resized and laid out. The
 * damage tests tell two outcomes apart: a file that can't be read as a layout gives null, while a
 * bad field, an unknown kind or a failed nested file is logged and the rest of the tree still
 * loads.
 */
#include "UiTest.h"

#include <functional>

#include "engine/base/Log.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

using namespace engine;

namespace {

struct KindCase {
    const char* name;
    std::function<bool(Node*)> isKind;
};

TEST_F(UiTest, LoadsEveryKindUnderItsName) {
    Node* root = LayoutReader::load("csb/screen.csb");
    ASSERT_NE(root, nullptr);
    const KindCase cases[] = {
        {"screen", isPanel},     {"top_bar", isPanel},     {"btn_close", isButton},
        {"btn_ok", isButton},    {"cb_music", isCheckBox}, {"volume", isSlider},
        {"bar", isProgressBar},  {"icon", isImageWidget},  {"name", isTextEntry},
        {"list", isScrollPanel}, {"dup", isTextWidget},    {"centre", [](Node* n) { return !isWidget(n); }},
    };
    for (const KindCase& c : cases) {
        Node* n = root->findByName(c.name);
        ASSERT_NE(n, nullptr) << c.name;
        EXPECT_TRUE(c.isKind(n)) << c.name;
    }
    // A search with the wrong kind answers null, as does a missing name.
    EXPECT_EQ(findAs<TextWidget>(root, "btn_ok"), nullptr);
    EXPECT_EQ(findAs<Button>(root, "no_such_node"), nullptr);
    EXPECT_EQ(findAs<Sprite>(root, "centre"), nullptr);
}

TEST_F(UiTest, ReadsPropertiesAndEditorData) {
    Node* root = LayoutReader::load("csb/screen.csb");
    ASSERT_NE(root, nullptr);
    Button* ok = findAs<Button>(root, "btn_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->tag(), 7);
    EXPECT_EQ(ok->localZOrder(), 3);
    EXPECT_EQ(ok->customProperty(), "1001");
    EXPECT_EQ(ok->callbackName(), "onOk");
    EXPECT_EQ(ok->titleText(), "OK");
    ASSERT_NE(ok->layoutParameter(), nullptr);
    EXPECT_EQ(ok->margin(), (Margin{1, 2, 3, 4}));
    // A widget without layout parameters answers null.
    EXPECT_EQ(findAs<Button>(root, "btn_close")->layoutParameter(), nullptr);
    const AudioComponent* audio = audioComponentOf(ok, "btn_ok_Audio");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->file, "sound/ui/bt_common.mp3");
    EXPECT_EQ(audioComponentOf(ok, "other"), nullptr);

    EXPECT_TRUE(findAs<CheckBox>(root, "cb_music")->isSelected());
    EXPECT_EQ(findAs<Slider>(root, "volume")->percent(), 25);
    EXPECT_FLOAT_EQ(findAs<ProgressBar>(root, "bar")->percent(), 100); // 140 in the file, clamped
    EXPECT_EQ(findAs<TextEntry>(root, "name")->maxLength(), 5);
    EXPECT_EQ(findAs<ScrollPanel>(root, "list")->innerSize(), Size(200, 900));
    EXPECT_FALSE(root->findByName("hidden_group")->isVisible());
}

TEST_F(UiTest, SearchIsDepthFirstFromTheRoot) {
    Node* root = LayoutReader::load("csb/screen.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->findByName("screen"), root);
    // "dup" is a text inside the first subtree and a sprite in a later one.
    EXPECT_NE(findAs<TextWidget>(root, "dup"), nullptr);
    // The first node of the name decides: findAs meets the text, finds it is no Sprite and gives
    // null without going on to the sprite further along. Starting from "centre" leaves the text
    // out of the search.
    EXPECT_EQ(findAs<Sprite>(root, "dup"), nullptr);
    EXPECT_NE(findAs<Sprite>(root->findByName("centre"), "dup"), nullptr);
}

struct PlaceCase {
    const char* name;
    Vec2 position;
    Size size;
};

TEST_F(UiTest, LayoutPassFollowsTheRootSize) {
    Node* root = LayoutReader::load("csb/screen.csb");
    ASSERT_NE(root, nullptr);
    // These hold right after load, before the test calls layout itself.
    const PlaceCase designed[] = {
        {"top_bar", {20, 940}, {600, 100}},
        {"btn_close", {540, 50}, {80, 80}},
        {"centre", {320, 480}, {0, 0}},
    };
    // At 800 x 1200, top_bar keeps 20 free on the left and right, so it is 800 - 40 = 760 wide,
    // and sits at 1200 - 20 = 1180. btn_close is placed by its centre within the bar: 760 - 20 -
    // 40 = 700. The percent position is half of each root side.
    const PlaceCase resized[] = {
        {"top_bar", {20, 1180}, {760, 100}}, // stretched between its margins, kept 20 below the top
        {"btn_close", {700, 50}, {80, 80}},  // kept 20 from the bar's right edge
        {"centre", {400, 600}, {0, 0}},      // percent position
    };
    for (const PlaceCase& c : designed) {
        Node* n = root->findByName(c.name);
        EXPECT_TRUE(n->position().nearlyEquals(c.position))
            << c.name << " " << n->position().x << "," << n->position().y;
        EXPECT_EQ(n->contentSize(), c.size) << c.name;
    }
    root->setContentSize(Size(800, 1200));
    LayoutReader::layout(root);
    for (const PlaceCase& c : resized) {
        Node* n = root->findByName(c.name);
        EXPECT_TRUE(n->position().nearlyEquals(c.position))
            << c.name << " " << n->position().x << "," << n->position().y;
        EXPECT_EQ(n->contentSize(), c.size) << c.name;
    }
}

TEST_F(UiTest, PanelsPlaceTheirWidgetsByLayoutParameters) {
    Node* root = LayoutReader::load("csb/relative.csb");
    ASSERT_NE(root, nullptr);
    // Positions are those of the anchor points. In a 640 x 960 root, corner is placed by its
    // centre: 640 - 10 - 50 = 580 and 20 + 25 = 45. middle is placed by its lower left corner: 320
    // - 50 = 270 and 480 - 25 = 455. row_2 follows row_1 downwards: 250 - 40 - 5 = 205.
    const PlaceCase designed[] = {
        {"corner", {580, 45}, {100, 50}}, // 10 from the right, 20 from the bottom
        {"middle", {270, 455}, {100, 50}},
        {"row_1", {0, 250}, {200, 40}}, // 10 below the column's top
        {"row_2", {0, 205}, {200, 40}}, // 5 below the first row
    };
    for (const PlaceCase& c : designed) {
        Node* n = root->findByName(c.name);
        EXPECT_TRUE(n->position().nearlyEquals(c.position))
            << c.name << " " << n->position().x << "," << n->position().y;
    }
    root->setContentSize(Size(800, 1200));
    LayoutReader::layout(root);
    EXPECT_EQ(root->findByName("box")->contentSize(), Size(800, 1200));
    // corner follows the right edge to 800 - 10 - 50 = 740, and middle goes to 400 - 50 = 350 and
    // 600 - 25 = 575.
    EXPECT_TRUE(root->findByName("corner")->position().nearlyEquals(Vec2(740, 45)));
    EXPECT_TRUE(root->findByName("middle")->position().nearlyEquals(Vec2(350, 575)));
}

TEST_F(UiTest, NestedFilesLoadInPlaceAndAMissingOneLeavesAPlaceholder) {
    LogCapture logs;
    Node* root = LayoutReader::load("csb/outer.csb");
    ASSERT_NE(root, nullptr);
    Node* a = root->findByName("part_a");
    ASSERT_NE(a, nullptr);
    // The nested tree stands where the outer file puts it, and its own nodes are found beneath.
    EXPECT_EQ(a->position(), Vec2(10, 20));
    EXPECT_NE(findAs<Button>(a, "btn_part"), nullptr);
    // The placeholder keeps the name, so a lookup still finds a node where the file is missing.
    EXPECT_NE(root->findByName("part_b"), nullptr);
    EXPECT_TRUE(logs.contains("Failed to load layout 'csb/missing_part.csb': no such file"));
}

TEST_F(UiTest, SelfNestingFileStopsAtTheDepthLimit) {
    LogCapture logs;
    Node* root = LayoutReader::load("csb/loop.csb");
    // The limit cuts the nesting short; it doesn't refuse the whole file.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(logs.contains("nested more than 8 files deep"));
}

// Counts the node itself and its descendants; the node must not be null.
int countNodes(Node* node) {
    int n = 1;
    for (Node* child : node->children()) n += countNodes(child);
    return n;
}

// A 300-byte file that includes itself five times would build 5^8 trees.
TEST_F(UiTest, SelfMultiplyingFileStopsAtTheNodeLimit) {
    LogCapture logs;
    Node* root = LayoutReader::load("csb/bomb.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_LE(countNodes(root), LayoutReader::kMaxNodes);
    // The lower bound shows that the tree built so far is kept: 5^8 is 390625, far above the
    // limit, so the load has to run up to it and stop there.
    EXPECT_GE(countNodes(root), LayoutReader::kMaxNodes / 2);
    // Many branches can run into the limit, yet it is reported once per load. A matching line adds
    // 1, as the comparison gives a bool.
    int reports = 0;
    for (const std::string& line : logs.lines())
        reports += line.find("more than 10000 nodes in one load; the rest skipped") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// The JSON library throws a range error for such numbers even where it is
// asked for no parse exceptions; the file is refused like any damaged one.
TEST_F(UiTest, NumberBeyondTheDoubleRangeRefusesTheFile) {
    // The number sits in an array field, a plain field, the timeline and a text that isn't a
    // layout at all. The refusal and its log line are the same for each, as the number fails the
    // parse before the fields are looked at.
    const char* const texts[] = {
        R"({"root":{"kind":"node","size":[1e400,10]}})",
        R"({"root":{"kind":"node","x":-1e999}})",
        R"({"root":{"kind":"node"},"timeline":{"duration":1e999}})",
        R"([1e999])",
    };
    const std::string line =
        "Failed to load layout 'mem.csb': not valid JSON (a number beyond the double range)";
    for (const char* text : texts) {
        LogCapture logs;
        EXPECT_EQ(LayoutReader::loadFromText(text, "mem.csb"), nullptr) << text;
        // Compared before timelineFromText runs, so the list holds the line of loadFromText alone.
        EXPECT_EQ(logs.lines(), std::vector<std::string>{line}) << text;
        EXPECT_EQ(LayoutReader::timelineFromText(text, "mem.csb"), nullptr) << text;
    }
    LogCapture logs;
    EXPECT_EQ(LayoutReader::load("csb/huge_number.csb"), nullptr);
    EXPECT_EQ(LayoutReader::loadTimeline("csb/huge_number.csb"), nullptr);
    EXPECT_EQ(logs.lines(),
              std::vector<std::string>(2, "Failed to load layout 'csb/huge_number.csb': not valid "
                                          "JSON (a number beyond the double range)"));
    // Nested, the damaged file leaves its placeholder and the rest loads.
    Node* outer = LayoutReader::load("csb/includes_huge.csb");
    ASSERT_NE(outer, nullptr);
    EXPECT_NE(outer->findByName("inner"), nullptr);
}

struct BadFileCase {
    const char* path;
    const char* logLine;
};

TEST_F(UiTest, MissingAndMalformedFilesGiveNullAndNameTheFile) {
    const BadFileCase cases[] = {
        {"csb/none.csb", "Failed to load layout 'csb/none.csb': no such file"},
        {"csb/broken.csb", "Failed to load layout 'csb/broken.csb': not valid JSON"},
        {"csb/noroot.csb", "Failed to load layout 'csb/noroot.csb': no root node"},
    };
    for (const BadFileCase& c : cases) {
        // A new capture per case, so a line from an earlier file can't satisfy the check.
        LogCapture logs;
        EXPECT_EQ(LayoutReader::load(c.path), nullptr) << c.path;
        EXPECT_TRUE(logs.contains(c.logLine)) << c.path;
    }
    LogCapture logs;
    EXPECT_EQ(LayoutReader::loadTimeline("csb/none.csb"), nullptr);
    EXPECT_TRUE(logs.contains("csb/none.csb"));
    EXPECT_EQ(LayoutReader::loadTimeline("csb/outer.csb"), nullptr); // a file without a timeline
}

TEST_F(UiTest, DamagedFieldsAreReportedAndSurvived) {
    LogCapture logs;
    Node* root = LayoutReader::load("csb/badfields.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(logs.contains("Layout 'csb/badfields.csb': field 'size' of node 'root' has the wrong type"));
    EXPECT_TRUE(logs.contains("unknown kind 'gizmo' of node 'strange'"));
    EXPECT_TRUE(logs.contains("field 'tag' of node 'btn'"));
    Button* btn = findAs<Button>(root, "btn");
    ASSERT_NE(btn, nullptr);
    // The damaged tag leaves kInvalidTag, and the button itself still loads.
    EXPECT_EQ(btn->tag(), Node::kInvalidTag);
    // An unknown kind still yields a node under its name, so its place in the tree isn't lost.
    EXPECT_NE(root->findByName("strange"), nullptr);
    Timeline* timeline = LayoutReader::loadTimeline("csb/badfields.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->hasAnimation("in")); // its range runs backwards
    EXPECT_TRUE(logs.contains("unknown property 'wobble'"));
}

TEST_F(UiTest, WidgetFilesAndGuidancePathsLoad) {
    Widget* w = LayoutReader::loadWidgetFile("widgets/wardrobe.json");
    ASSERT_NE(w, nullptr);
    EXPECT_NE(findAs<ScrollPanel>(w, "dress_ScrollView"), nullptr);
    LogCapture logs;
    // loadWidgetFile returns a Widget, so a root of another kind is refused instead of being
    // passed on as a plain node.
    EXPECT_EQ(LayoutReader::loadWidgetFile("widgets/not_widget.json"), nullptr);
    EXPECT_TRUE(
        logs.contains("Failed to load widget file 'widgets/not_widget.json': its root is not a widget"));
    Node* box = LayoutReader::load("guidance/Node.csb");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(findAs<TextWidget>(box, "Text_1"), nullptr);
}

} // namespace

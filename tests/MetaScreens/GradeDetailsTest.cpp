// The grade details through their shipped layouts: the badge of each level
// band, the level's numbers and bar (0 % when no experience is needed), the
// awards lit when earned, the tooltip of each award by its 45 % hit box with
// its texts by language, its replacement and its end, the closing tap outside
// the panel, and the tall screen's offset.
#include <filesystem>
#include <fstream>

#include "ScreensTest.h"

#include "GameData/AchivementManager.h"
#include "GameData/PlayerController.h"
#include "MetaScreens/LevelDetailPopup.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetKinds.h"

namespace {

using engine::Vec2;

// Opens the popup on a player whose level, experience and achievements come from the settings.
// Awards are addressed by an index from 0, while their nodes in the layout and the achievement ids
// count from 1.
class GradeDetailsTest : public screens_test::ScreensTest {
protected:
    LevelDetailPopup* open() {
        LevelDetailPopup* popup = LevelDetailPopup::show();
        EXPECT_NE(popup, nullptr);
        playToEnd(LevelDetailPopup::kLayoutFile, "in");
        return popup;
    }
    // The controller is a singleton that takes its values over in init(); without that call it
    // would still show the level set before.
    static void setLevel(int level, int exp) {
        engine::Settings::instance().setInt(LEVEL_KEY, level);
        engine::Settings::instance().setInt(EXP_KEY, exp);
        PlayerController::getInstance()->init();
    }
    // Index 0 is the node "content_1". The awards share the name "icon" for their buttons, so the
    // search starts at the award's own node.
    static engine::Button* icon(LevelDetailPopup* popup, int index) {
        return find<engine::Button>(find(popup, "content_" + std::to_string(index + 1)), "icon");
    }
    static engine::Node* highlight(LevelDetailPopup* popup, int index) {
        return find(find(popup, "content_" + std::to_string(index + 1)), "icon_select");
    }
};

TEST_F(GradeDetailsTest, TheBadgeFollowsTheLevelBandAndShowsTheNextOneOnItsLastLevel) {
    struct Case {
        int level;
        const char* badge;
        const char* sub; // null: hidden
    } const cases[] = {{1, "title_c", nullptr},    {9, "title_c", "title_b"}, {10, "title_b", nullptr},
                       {19, "title_b", "title_a"}, {20, "title_a", nullptr},  {35, "title_a", nullptr}};
    // The bands are 1 to 9, 10 to 19 and from 20 up. The second badge previews the next band on
    // levels 9 and 19; the top band has none to preview, so at 35 it stays hidden.
    for (const Case& c : cases) {
        setLevel(c.level, 0);
        LevelDetailPopup* popup = open();
        EXPECT_EQ(find<engine::Sprite>(popup, "title_icon")->picturePath(),
                  std::string("ui/public/grade/") + c.badge + ".png")
            << c.level;
        engine::Sprite* sub = find<engine::Sprite>(popup, "title_icon_sub");
        EXPECT_EQ(sub->isVisible(), c.sub != nullptr) << c.level;
        if (c.sub) {
            EXPECT_EQ(sub->picturePath(), std::string("ui/public/grade/") + c.sub + ".png") << c.level;
        }
        EXPECT_EQ(textOf(popup, "class"), std::to_string(c.level));
        // Removed at once, so the next level opens a popup of its own with nothing left from this
        // one.
        popup->removeFromParent();
    }
}

TEST_F(GradeDetailsTest, TheLevelsNumbersAndBarAtTheTopZOrder) {
    setLevel(2, 6);
    LevelDetailPopup* popup = open();
    EXPECT_EQ(popup->parent(), scene_);
    EXPECT_EQ(popup->localZOrder(), 2147483647);
    EXPECT_EQ(popup->position(), Vec2(0, 0));
    PlayerController* player = PlayerController::getInstance();
    EXPECT_EQ(textOf(popup, "Text_4"), "6");
    EXPECT_EQ(textOf(popup, "Text_4_0"), std::to_string(player->getUpdateExp()));
    EXPECT_EQ(textOf(popup, "quantity"), std::to_string(player->getDiamonds()));
    // The bar shows the share of the experience needed for the next level: with 6 points and a
    // need of 24 it would stand at 25 %. The expected value is worked out in double and narrowed
    // last.
    EXPECT_FLOAT_EQ(find<engine::ProgressBar>(popup, "progress_bar")->percent(),
                    static_cast<float>(6.0 / player->getUpdateExp() * 100.0));
}

TEST_F(GradeDetailsTest, NoExperienceNeededShowsAnEmptyBarNotNaN) {
    // The fixture's table has to be found before setLevel() runs init(); the ASSERT below confirms
    // that the level now needs no experience.
    engine::Files::instance().addSearchPath(
        std::string(testing_support::testSourceDir()) + "/fixtures/zero_exp/", true);
    setLevel(1, 5);
    ASSERT_EQ(PlayerController::getInstance()->getUpdateExp(), 0);
    LevelDetailPopup* popup = open();
    // Dividing 5 by 0 in floating point gives infinity, and 0 by 0 gives NaN, so a need of zero
    // has to be handled apart and shows as an empty bar.
    EXPECT_EQ(find<engine::ProgressBar>(popup, "progress_bar")->percent(), 0.0f);
    EXPECT_EQ(textOf(popup, "quantity"), "7");
}

TEST_F(GradeDetailsTest, EarnedAwardsAreLitAndEveryAwardShowsItsTooltip) {
    useLanguage("en");
    engine::Settings::instance().setInt("achivement_diamond", 1200);
    engine::Settings::instance().setInt("achivement_flower", 3);
    engine::Settings::instance().setInt("achivement_fashion", 1);
    AchivementManager* achievements = AchivementManager::getInstance();
    // Award 1 is earned and award 9 isn't, so the loop meets lit and unlit icons alike.
    ASSERT_TRUE(achievements->isAchived(1));
    ASSERT_FALSE(achievements->isAchived(9));
    LevelDetailPopup* popup = open();
    // The nine awards are three kinds of three steps: i / 3 picks the progress text and i % 3 the
    // reward. Index 5 gives "planted: 3 flowers" with 300, and its title is string 800101005.
    const char* const progress[3] = {"comsumed: 1200 gems", "planted: 3 flowers", "collected: 1 packs"};
    const char* const rewards[3] = {"20", "100", "300"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(icon(popup, i)->isEnabled(), achievements->isAchived(i + 1)) << i;
        EXPECT_FALSE(icon(popup, i)->isTouchEnabled()) << "the popup's own listener hit-tests the icons";
        tapNode(icon(popup, i)); // earned or not
        engine::Node* tip = popup->getTooltip();
        ASSERT_NE(tip, nullptr) << i;
        EXPECT_EQ(tip->parent(), popup);
        EXPECT_EQ(tip->localZOrder(), 10000);
        EXPECT_EQ(textOf(tip, "Text_1"),
                  vimbaFramework::Localization::getInstance()->getString(800101000 + i));
        EXPECT_EQ(textOf(tip, "Text_2"), progress[i / 3]) << i;
        EXPECT_EQ(textOf(tip, "quantity"), rewards[i % 3]) << i;
        EXPECT_EQ(popup->getShownHighlight(), highlight(popup, i));
        EXPECT_TRUE(highlight(popup, i)->isVisible());
        if (i > 0) {
            EXPECT_FALSE(highlight(popup, i - 1)->isVisible()) << "the highlight moved";
        }
        // Counts the tooltip nodes themselves, because getTooltip() would name the newest one even
        // if an older one had been left in the popup.
        int tooltips = 0;
        for (engine::Node* child : popup->children()) tooltips += child->name() == "grade_detail";
        EXPECT_EQ(tooltips, 1) << "one tooltip at a time";
    }
    EXPECT_EQ(popup->parent(), scene_) << "taps inside the panel keep it open";
}

TEST_F(GradeDetailsTest, TheProgressTextsAreChineseForZhOnly) {
    engine::Settings::instance().setInt("achivement_flower", 4);
    LevelDetailPopup* popup = open();
    // No language is set here, so the text is the one of the fixture's starting language. Index 4
    // is the second step of the flower kind: 4 / 3 = 1 and 4 % 3 = 1, hence a reward of 100.
    tapNode(icon(popup, 4));
    EXPECT_EQ(textOf(popup->getTooltip(), "Text_2"), "已种植：4朵花");
    EXPECT_EQ(textOf(popup->getTooltip(), "quantity"), "100");
}

TEST_F(GradeDetailsTest, OnlyTheCentralShareOfAnIconOpensItsTooltip) {
    LevelDetailPopup* popup = open();
    engine::Button* first = icon(popup, 0);
    const Vec2 centre = centreOf(first);
    // Half the side of the hit box, which is 45 % of the icon's width. For an icon 100 wide it is
    // 22.5: a tap 24.5 from the centre misses, and one 20.5 away on both axes hits.
    const float half = first->contentSize().width * 0.45f * 0.5f;
    engine::inject::tap(centre + Vec2(half + 2, 0)); // on the icon, outside its hit box
    EXPECT_EQ(popup->getTooltip(), nullptr);
    engine::inject::tap(centre + Vec2(half - 2, half - 2));
    EXPECT_NE(popup->getTooltip(), nullptr);
}

TEST_F(GradeDetailsTest, TheTooltipGoesAtTheEndOfItsAnimation) {
    LevelDetailPopup* popup = open();
    tapNode(icon(popup, 2));
    // Keeps the tooltip alive after the popup lets go of it, so its missing parent can still be
    // checked.
    engine::RefPtr<engine::Node> tip(popup->getTooltip());
    playToEnd(LevelDetailPopup::kTooltipFile, "in");
    EXPECT_EQ(tip->parent(), nullptr);
    EXPECT_EQ(popup->getTooltip(), nullptr);
    EXPECT_EQ(popup->getShownHighlight(), nullptr);
    EXPECT_FALSE(highlight(popup, 2)->isVisible());
}

TEST_F(GradeDetailsTest, ATapEndingOutsideThePanelClosesOnceTooltipOrNot) {
    for (bool tooltip : {false, true}) {
        // The popup removes itself at the end of its "out" animation, and this reference keeps it
        // readable after that.
        engine::RefPtr<LevelDetailPopup> popup(open());
        if (tooltip) tapNode(icon(popup.get(), 1));
        engine::inject::tap(Vec2(10, 10));
        // The second tap falls into the closing animation and must not start another closing or
        // cut it short.
        engine::inject::tap(Vec2(10, 10));
        EXPECT_EQ(popup->parent(), scene_) << "plays out first";
        playToEnd(LevelDetailPopup::kLayoutFile, "out");
        EXPECT_EQ(popup->parent(), nullptr) << tooltip;
        EXPECT_TRUE(childrenOfScene<LevelDetailPopup>().empty());
    }
}

TEST_F(GradeDetailsTest, OnATallScreenThePopupSitsLowerAndTheTooltipStaysOnItsIcon) {
    // Set before the popup opens, as the offset is already expected once the entrance has played.
    vimbaFramework::IPHONE_X = true;
    LevelDetailPopup* popup = open();
    EXPECT_EQ(popup->position(), Vec2(0, -65));
    engine::Button* second = icon(popup, 1);
    tapNode(second);
    const engine::Size size = second->contentSize();
    // The tooltip belongs at the middle of the icon's width and at 60 % of its height. Icon and
    // tooltip have different parents, so both points are compared in world space, where the
    // popup's shift of -65 is included in each.
    const Vec2 anchor = second->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.6f));
    const Vec2 placed = popup->convertToWorldSpace(popup->getTooltip()->position());
    EXPECT_NEAR(placed.x, anchor.x, 0.01);
    EXPECT_NEAR(placed.y, anchor.y, 0.01);
}

} // namespace

namespace {

TEST_F(GradeDetailsTest, AMissingNodeIsLoggedAndSkipped) {
    // Builds a resource folder whose layout has just the panel and one award with an icon but no
    // highlight. The other nodes, the tooltip's layout and the animations are absent.
    const std::string root = writable_ + "res/";
    std::filesystem::create_directories(root + "csb");
    std::ofstream(root + "csb/grade.csb")
        << R"({"format": "gardenrobe-layout", "version": 1, "root": {"kind": "node", "name": "grade",
               "children": [{"kind": "node", "name": "grade_bg", "size": [400, 400], "position": [120, 280]},
                            {"kind": "node", "name": "content_1", "children": [
                                {"kind": "button", "name": "icon", "position": [200, 400], "size": [100, 100],
                                 "fixedSize": true, "touchEnabled": false}]}]}})";
    useResources(root);
    engine::LogCapture log;
    // Calls show() directly and not open(), which would play an "in" animation that this layout
    // doesn't have.
    engine::RefPtr<LevelDetailPopup> popup(LevelDetailPopup::show());
    ASSERT_TRUE(popup);
    for (const char* name : {"title_icon", "class", "Text_4", "progress_bar"})
        EXPECT_TRUE(log.contains(std::string("node '") + name + "' is missing")) << name;
    // The same message covers an award that is there in part, like the first, and one that is
    // absent altogether, like the ninth.
    EXPECT_TRUE(log.contains("award node 'content_1', its icon or its highlight is missing"));
    EXPECT_TRUE(log.contains("award node 'content_9', its icon or its highlight is missing"));
    // The panel reaches from 120 to 520 across and from 280 to 680 up, so this tap and the next
    // fall inside and leave the popup open, while (10, 10) lies outside and closes it.
    engine::inject::tap(Vec2(200, 400)); // the first award's icon, without its highlight or tooltip file
    engine::inject::tap(Vec2(300, 500)); // inside the panel
    frames(2);
    EXPECT_EQ(popup->parent(), scene_);
    engine::inject::tap(Vec2(10, 10));
    frames(2);
    EXPECT_EQ(popup->parent(), nullptr) << "closes at once without an \"out\"";
}

} // namespace

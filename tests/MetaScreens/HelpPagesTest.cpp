// The help pages through their shipped layout: eleven pictures in order, the
// arrows at both ends, the sounds, the closing on the first press, the banner
// shown on entry and hidden once whichever way the pages go, and an empty page
// for a missing picture.
#include <filesystem>

#include "ScreensTest.h"

#include "MetaScreens/GuideLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetKinds.h"

namespace {

// Drives the help pages on a running stage. open() shows the layer and plays its "in" timeline to
// the end, turn() presses an arrow and lets time run, and page(), shown() and banners() read what
// came of it. The banner count belongs to the ads manager singleton, so a test compares it with a
// value taken before open() and not with a fixed number. The tests that look at a layer after it
// has closed hold it in a RefPtr.
class HelpPagesTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Settings::instance().setBool("key_init_guidance",
                                             true); // the ads gate lets the banner through
    }
    GuideLayer* open() {
        // EXPECT_NE records a null and goes on, because a fatal ASSERT cannot stand in a function
        // that returns a value.
        GuideLayer* help = GuideLayer::show(100);
        EXPECT_NE(help, nullptr);
        playToEnd(GuideLayer::kLayoutFile, "in");
        return help;
    }
    static int page(GuideLayer* help) { return help->getPageView()->currentPageIndex(); }
    static bool shown(GuideLayer* help, const char* name) { return find(help, name)->isVisible(); }
    // The half second gives the page scroll time to run before the caller reads the index.
    void turn(GuideLayer* help, const char* arrow) {
        tapNode(find(help, arrow));
        advance(0.5);
    }
    static int banners() { return TQAdsManager::getInstance()->bannerCount; }
};

TEST_F(HelpPagesTest, ElevenPicturesInOrderOnPageOneWithTheBackArrowHidden) {
    GuideLayer* help = open();
    EXPECT_EQ(help->parent(), scene_);
    EXPECT_EQ(help->localZOrder(), 100);
    engine::PagePanel* pages = help->getPageView();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->pageCount(), 11u);
    // Pictures count from 1 and pages from 0: page 0 holds guide/1.png and page 10 holds
    // guide/11.png.
    for (int n = 1; n <= 11; ++n) {
        engine::Panel* p = pages->pageAt(n - 1);
        EXPECT_EQ(p->contentSize(), pages->contentSize());
        auto sprites = childrenOf<engine::Sprite>(p);
        // Fatal, because sprites[0] is read on the next lines.
        ASSERT_EQ(sprites.size(), 1u) << n;
        EXPECT_EQ(sprites[0]->picturePath(), "guide/" + std::to_string(n) + ".png");
        EXPECT_EQ(sprites[0]->position(), engine::Vec2(280, 320));
    }
    EXPECT_EQ(page(help), 0);
    EXPECT_FALSE(shown(help, "btn_back"));
    EXPECT_TRUE(shown(help, "btn_next")) << "as the layout has it until the first page event";
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/ui/bt_pop.mp3"}));
}

TEST_F(HelpPagesTest, TheArrowsStopAtBothEnds) {
    GuideLayer* help = open();
    // The back arrow is hidden on page 0, so a press on it must leave the index at 0.
    turn(help, "btn_back");
    EXPECT_EQ(page(help), 0);
    // Ten presses go from page 0 to page 10. The next arrow must show after presses 1 to 9 and be
    // hidden after the tenth, while the back arrow shows from the first press on.
    for (int n = 1; n <= 10; ++n) {
        turn(help, "btn_next");
        EXPECT_EQ(page(help), n);
        EXPECT_TRUE(shown(help, "btn_back")) << n;
        EXPECT_EQ(shown(help, "btn_next"), n < 10) << n;
    }
    help->getPageView()->scrollToPage(10); // the next arrow is hidden; its press would stay put
    advance(0.5);
    EXPECT_EQ(page(help), 10);
    // Leaving the last page must bring the next arrow back.
    turn(help, "btn_back");
    EXPECT_EQ(page(help), 9);
    EXPECT_TRUE(shown(help, "btn_back"));
    EXPECT_TRUE(shown(help, "btn_next"));
}

TEST_F(HelpPagesTest, NextOnTheLastPageStaysThere) {
    GuideLayer* help = open();
    help->getPageView()->setCurrentPageIndex(10);
    // The arrow is forced into view so that the press reaches its handler, which must keep to the
    // last page itself and not lean on the arrow being hidden.
    find(help, "btn_next")->setVisible(true);
    turn(help, "btn_next");
    EXPECT_EQ(page(help), 10);
}

TEST_F(HelpPagesTest, CloseActsOnTheFirstPressAndTheBannerComesBackDownOnce) {
    const int before = banners();
    // The reference keeps the layer alive after it leaves the scene, so that parent() can still be
    // read below.
    engine::RefPtr<GuideLayer> help(open());
    EXPECT_EQ(banners(), before + 1);
    // Drops the opening sound, so the list below holds the closing presses alone.
    clearEffects();
    tapNode(find(help.get(), "btn_close"));
    // Pressed while the layer is already closing: neither a second sound nor a second hide may
    // follow.
    tapNode(find(help.get(), "btn_close"));
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/ui/button_previous.mp3"}));
    EXPECT_EQ(banners(), before) << "hidden at the close";
    playToEnd(GuideLayer::kLayoutFile, "out");
    EXPECT_EQ(help->parent(), nullptr);
    EXPECT_EQ(banners(), before) << "not hidden again at the exit";
}

TEST_F(HelpPagesTest, PagesLeftWithTheirSceneHideTheBannerThere) {
    const int before = banners();
    open();
    // The close button is never pressed here, so the hide has to come from the layer leaving with
    // its scene.
    engine::Director::instance().replaceScene(engine::Scene::create()); // the dressing room's back key
    // The new scene is given two frames to take over before runningScene() is read.
    frames(2);
    EXPECT_TRUE(childrenOf<GuideLayer>(engine::Director::instance().runningScene()).empty());
    EXPECT_EQ(banners(), before);
}

TEST_F(HelpPagesTest, TheBackKeyGoesOnToTheScreensBelow) {
    GuideLayer* help = open();
    // False leaves the key unconsumed, which is what lets it travel on.
    EXPECT_FALSE(help->onBackKeyDown());
}

TEST_F(HelpPagesTest, AMissingPictureGivesAnEmptyPageAndALogLine) {
    // A resource folder with everything the pages need but the third picture.
    const std::string root = writable_ + "res/";
    const std::string shipped = std::string(PROJECT_ROOT) + "/Resources/";
    for (const char* file : {"csb/help.csb", "ui/help/help_bg.png", "ui/help/arrow_left.png",
                             "ui/help/arrow_right.png", "ui/public/btn_close.png"}) {
        // The five files lie in several folders, and copy_file needs the target folder to exist.
        // It also fails on a file that is already there, so the writable folder must start without
        // them.
        std::filesystem::create_directories(std::filesystem::path(root + file).parent_path());
        std::filesystem::copy_file(shipped + file, root + file);
    }
    std::filesystem::create_directories(root + "guide");
    for (int n = 1; n <= 11; ++n)
        if (n != 3)
            std::filesystem::copy_file(shipped + "guide/" + std::to_string(n) + ".png",
                                       root + "guide/" + std::to_string(n) + ".png");
    useResources(root);
    // The capture starts before open(), since the pages log the missing picture while they are
    // built.
    engine::LogCapture log;
    GuideLayer* help = open();
    ASSERT_EQ(help->getPageView()->pageCount(), 11u);
    // Page 2 stands for the third picture. It stays in the count as an empty page, so the later
    // pictures keep their own page numbers.
    EXPECT_TRUE(childrenOf<engine::Sprite>(help->getPageView()->pageAt(2)).empty());
    EXPECT_EQ(childrenOf<engine::Sprite>(help->getPageView()->pageAt(3)).size(), 1u);
    EXPECT_TRUE(log.contains("help picture 'guide/3.png' is missing"));
}

} // namespace

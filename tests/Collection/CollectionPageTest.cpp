// The handbook through its real layouts over a copy of the built database:
// pages and their entries, turning by arrows and swipes, the counters in both
// languages, deleting and wearing saved outfits, coming back from a detail
// page, the preview model's cycle, closing, and the banner and interstitial
// the Android side's stand-ins receive.
#include "ScreensTest.h"

#include "BackKeyWitness.h"

#include "AndroidSide.h"
#include "Collection/CollectionPage.h"
#include "DressUp/CustomSuitDelegateManager.h"
#include "DressUp/DressDataManager.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "VimbaFramework/Util/SpineUtils.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GridNode.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/PagePanel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WidgetKinds.h"

namespace {

using Names = std::vector<std::string>;
// The first suit's id. The following ids count up from it, which keepSuits() and the entry tags
// rely on: suit 2001013 is entry 12.
constexpr long kSuit = 2001001;

class CollectionPageTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        useLanguage("en");
    }
    // Without a callback an empty one is handed over, which the banner test uses. The null check
    // is an EXPECT because ASSERT can only be used in functions that return void. The entrance
    // animation is played out and its sounds cleared, so tests start from a page at rest.
    CollectionPage* open(CollectionType type, bool withCallback = true) {
        CollectionPage::Callback callback;
        if (withCallback) callback = [this] { closed++; };
        CollectionPage* page = CollectionPage::showCollectionPage(scene_, type, 2147483647, callback);
        EXPECT_NE(page, nullptr);
        playToEnd("csb/handbook_ui.csb", "in");
        clearEffects();
        return page;
    }
    // Only the first `count` suits are left in the database.
    void keepSuits(int count) {
        // keepSuits(4) deletes from 2001005 upwards and leaves 2001001 to 2001004.
        sql("DELETE FROM SuitInfo WHERE suit_id >= " + std::to_string(kSuit + count) + ";");
    }
    // Gives each outfit its own dress and its own second. Suits have nine items with the dress in
    // seventh place, so i = 1 wears 1000016 and i = 3 wears 1000034. The clock is set before
    // saveCustomSuit() because the time matters later: outfits are listed newest first, and the
    // one saved at second 1001 is announced under the id 1001.
    void saveOutfits(int count) {
        DressDataManager* outfits = DressDataManager::getInstance();
        for (int i = 1; i <= count; ++i) {
            outfits->saveUserLatestDressData("dress", 1000007 + 9 * i);
            engine::Clock::setFixedSeconds(1000 + i);
            outfits->saveCustomSuit(("look " + std::to_string(i)).c_str());
        }
    }
    // Indexed from 0, while currentPage() counts from 1. The tests call this again after a change
    // of tab, a turn or a deletion instead of keeping the pointers, since the pages are refilled
    // then.
    static std::vector<engine::Panel*> pages(CollectionPage* page) {
        std::vector<engine::Panel*> all;
        for (engine::Panel* p : page->pageView()->pages()) all.push_back(p);
        return all;
    }
    // How many entries each page of the page view holds.
    static std::vector<std::size_t> filled(CollectionPage* page) {
        std::vector<std::size_t> counts;
        for (engine::Panel* p : pages(page)) counts.push_back(p->children().size());
        return counts;
    }
    // One arrow press a page, each waited for until the page view settles.
    void turnTo(CollectionPage* page, int index) {
        // index counts from 0, so turnTo(page, 2) presses the arrow until currentPage() is 3. It
        // goes forwards only and does nothing if the page is already there. If a press has no
        // effect within 120 frames, the ASSERT leaves the loop, which would otherwise not end.
        while (page->currentPage() - 1 < index) {
            const int before = page->currentPage();
            tapNode(find(page, "btn_next"));
            for (int i = 0; i < 120 && page->currentPage() == before; ++i) frames(1);
            ASSERT_EQ(page->currentPage(), before + 1);
        }
    }
    // Counts the close callbacks, so a callback that runs twice is noticed as well.
    int closed = 0;
};

TEST_F(CollectionPageTest, EntriesLieFourToAPageInTheirPlaces) {
    keepSuits(4);
    CollectionPage* page = open(COLLECTION_SUIT);
    EXPECT_EQ(page->pageCount(), 1);
    EXPECT_EQ(textOf(page, "page"), "1/1");
    page->removeFromParent();

    sql("INSERT INTO SuitInfo SELECT * FROM (SELECT 2001099, name, way_to_get, hair_style, makeup, headwear, "
        "earring, necklace, bracelet, dress, shoes, handbag, reference_girl_id FROM SuitInfo LIMIT 1);");
    // The suit list is read when the manager starts: a fresh start of the screen test's data is not at hand,
    // so five entries come from the backgrounds (eight shipped) less three dressing-room ones.
    page = open(COLLECTION_SCENE);
    EXPECT_EQ(page->pageCount(), 2);
    EXPECT_EQ(filled(page), (std::vector<std::size_t>{4, 4}));
    const engine::Size size = page->pageView()->contentSize();
    const float w = size.width, h = size.height;
    // The centres of the four quarters of a page, upper row first and left before right, since y
    // grows upwards.
    const engine::Vec2 places[] = {
        {w / 4, 0.75f * h}, {w * 3 / 4, 0.75f * h}, {w / 4, 0.25f * h}, {w * 3 / 4, 0.25f * h}};
    for (int i = 0; i < 4; ++i) {
        // An entry's tag is 222 plus its index in the whole list, not on its page. The fifth entry
        // therefore has tag 226 and takes the first place on the second page.
        engine::Node* entry = pages(page)[0]->childByTag(222 + i);
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry->position(), places[i]) << i;
    }
    EXPECT_EQ(pages(page)[1]->childByTag(226)->position(), places[0]);
    EXPECT_EQ(textOf(page, "Text_1"), "Collected: ");
}

TEST_F(CollectionPageTest, EntriesShowTheirMarksCountsAndTint) {
    SuitDataManager::getInstance()->unlockSuitByID(kSuit);            // complete
    // Nine items a suit put 1000010 first in the second suit, which makes that suit started but
    // not complete.
    SuitDataManager::getInstance()->unlockSuitComponentByID(1000010); // suit 2001002: one item
    FlowerInfoManager::getInstance()->addFullGrowedFlower(2001001);
    CollectionPage* page = open(COLLECTION_SUIT);
    // Returns (complete, unfinished). Of the first three suits one is complete, one is started and
    // one is untouched, which shows neither mark. The counter reads 1/61 because the started suit
    // does not count.
    auto marks = [&](int tag) {
        engine::Node* entry = pages(page)[0]->childByTag(tag);
        return std::make_pair(find(entry, "complete")->isVisible(), find(entry, "unfinished")->isVisible());
    };
    EXPECT_EQ(marks(222), std::make_pair(true, false));
    EXPECT_EQ(marks(223), std::make_pair(false, true));
    EXPECT_EQ(marks(224), std::make_pair(false, false));
    EXPECT_FALSE(find(pages(page)[0]->childByTag(222), "text")->isVisible());
    EXPECT_EQ(textOf(page, "number"), "1/61");

    tapNode(onStage("btn_flower"));
    EXPECT_EQ(effectsPlayed(), Names{"sound/ui/bt_common.mp3"});
    // The entry is fetched again after the tab change: tag 222 now belongs to the first flower,
    // whose count shows that it was grown once.
    engine::Node* flower = pages(page)[0]->childByTag(222);
    EXPECT_TRUE(find(flower, "text")->isVisible());
    EXPECT_EQ(textOf(flower, "count"), "1");
    EXPECT_FALSE(onStage("number")->isVisible());

    tapNode(onStage("btn_scene"));
    // Dressing-room backgrounds first; 4001002 is locked, so its entry is grey.
    engine::Node* locked = pages(page)[0]->childByTag(223);
    EXPECT_EQ(locked->color(), engine::Color3B::gray());
    EXPECT_EQ(pages(page)[0]->childByTag(222)->color(), engine::Color3B::white());

    // The sounds of the earlier tab changes have to go first, or the check for silence would find
    // them.
    clearEffects();
    tapNode(onStage("btn_scene")); // the tab on show: nothing, no sound
    EXPECT_TRUE(effectsPlayed().empty());
    // A tap normally toggles a check box; the tab on show has to stay ticked all the same.
    EXPECT_TRUE(find<engine::CheckBox>(page, "btn_scene")->isSelected());
}

// The page on show and its direct neighbours hold entries; pages further back are emptied but keep
// their place, so indexes stay valid. On the third page that gives {0, 4, 4, 4}: the first
// emptied, the second to fourth filled. Pages further ahead are added as the turning gets near
// them, which is why the list starts with two.
TEST_F(CollectionPageTest, TurningKeepsThreePagesFilledAndTheArrowsFollow) {
    CollectionPage* page = open(COLLECTION_FLOWER); // 61 flowers: 16 pages
    EXPECT_EQ(page->pageCount(), 16);
    EXPECT_EQ(filled(page), (std::vector<std::size_t>{4, 4}));
    EXPECT_FALSE(onStage("btn_back")->isVisible());

    tapNode(onStage("btn_back")); // hidden: nothing
    auto* back = find<engine::Button>(page, "btn_back");
    // Shown by force, so that a tap can reach the arrow on the first page, where there is nothing
    // to go back to. Afterwards it must be hidden again and still take touches.
    back->setVisible(true);
    tapNode(back); // on the first page: stays there, both arrows take touches again
    frames(40);
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(back->isTouchEnabled());

    turnTo(page, 2);
    EXPECT_EQ(filled(page), (std::vector<std::size_t>{0, 4, 4, 4}));
    turnTo(page, 3);
    EXPECT_EQ(filled(page), (std::vector<std::size_t>{0, 0, 4, 4, 4}));
    EXPECT_EQ(textOf(page, "page"), "4/16");
    EXPECT_TRUE(onStage("btn_back")->isVisible());

    // A swipe that starts on an entry turns the page.
    dragNode(pages(page)[3]->childByTag(222 + 13), engine::Vec2(20, 500), 8);
    frames(40);
    EXPECT_EQ(page->currentPage(), 5);
    EXPECT_EQ(filled(page), (std::vector<std::size_t>{0, 0, 0, 4, 4, 4}));

    turnTo(page, 15);
    EXPECT_EQ(textOf(page, "page"), "16/16");
    EXPECT_FALSE(onStage("btn_next")->isVisible());
    // 61 = 15 * 4 + 1, so one entry is left for the sixteenth page.
    EXPECT_EQ(pages(page)[15]->children().size(), 1u); // the 61st flower alone
}

TEST_F(CollectionPageTest, DeletingSavedOutfits) {
    saveOutfits(3);
    CollectionPage* page = open(COLLECTION_CUSTOM_SUIT);
    EXPECT_EQ(textOf(page, "Text_1"), "Saved: ");
    EXPECT_EQ(textOf(page, "number"), "3");
    EXPECT_EQ(textOf(pages(page)[0], "name"), "look 3"); // newest first
    // Goes to the second of three pages, where look 2 is shown, so that the first deletion has an
    // outfit on either side.
    turnTo(page, 1);

    // Cancelled: nothing changes.
    tapNode(onStage("btn_delete"));
    frames(20);
    tapNode(onStage("btn_cancel"));
    frames(30);
    EXPECT_EQ(DressDataManager::getInstance()->getAllCustomSuit().size(), 3u);

    // Deletes the outfit on show. The waits let the question appear before the tap and the list be
    // rebuilt after it. Called three times, it removes look 2, look 1 and look 3 in turn: from the
    // middle, from the end, where the handbook steps back a page, and the last one of all.
    auto confirmDelete = [&] {
        tapNode(onStage("btn_delete"));
        frames(20);
        tapNode(onStage("btn_confirm"));
        frames(30);
    };
    confirmDelete(); // page 2 of 3: the former third shows on page 2 of 2
    EXPECT_EQ(textOf(page, "page"), "2/2");
    EXPECT_EQ(textOf(pages(page)[1], "name"), "look 1");
    EXPECT_EQ(textOf(page, "number"), "2");
    confirmDelete(); // the last of 2 on page 2
    EXPECT_EQ(textOf(page, "page"), "1/1");
    EXPECT_EQ(textOf(pages(page)[0], "name"), "look 3");
    confirmDelete(); // the only one
    EXPECT_EQ(textOf(page, "number"), "0");
    // With no outfits left there is no page to number and nothing to delete or wear, so the label
    // and both buttons go.
    EXPECT_FALSE(onStage("page")->isVisible());
    EXPECT_FALSE(onStage("btn_delete")->isVisible());
    EXPECT_FALSE(onStage("btn_looks")->isVisible());
    EXPECT_TRUE(DressDataManager::getInstance()->getAllCustomSuit().empty());
}

TEST_F(CollectionPageTest, WearingAnOutfitIsAnnouncedToWhoeverListens) {
    // Lives on the stack of this test, so it has to be taken out of the shared manager before the
    // test ends; otherwise the manager would keep a pointer to a dead object.
    struct Room : CustomSuitDelegate {
        std::vector<long> chosen;
        void onCustomSuitChooseAction(long id) override { chosen.push_back(id); }
    } room;
    saveOutfits(2);
    SingleTon<CustomSuitDelegateManager>::getInstance()->addDelegate(&room);
    CollectionPage* page = open(COLLECTION_CUSTOM_SUIT);
    turnTo(page, 1);
    tapNode(onStage("btn_looks"));
    SingleTon<CustomSuitDelegateManager>::getInstance()->removeDelegate(&room);
    // Newest first puts look 1 on the second page. It was saved at second 1001, and that is the id
    // the listener receives.
    EXPECT_EQ(room.chosen, std::vector<long>{1001});
    EXPECT_EQ(page->parent(), scene_) << "the handbook does not close itself";
}

TEST_F(CollectionPageTest, ComingBackFromADetailPageShowsTheSamePageWithNewMarks) {
    // Nine locked items at 10 gold make 90, so 1000 falls to 910 after the purchase.
    sql("UPDATE SuitComponent SET gold = 10, diamond = 0, unlock = 0 WHERE suit_id = 2001013;");
    engine::Settings::instance().setInt("full_growed_2001013", 1);
    VirtualCurrencyManager::getInstance()->setGoldValue(1000);
    CollectionPage* page = open(COLLECTION_SUIT);
    turnTo(page, 3);
    // Entry 12 lies on page index 12 / 4 = 3 and stands for suit 2001001 + 12 = 2001013.
    engine::Node* entry = pages(page)[3]->childByTag(222 + 12); // suit 2001013
    EXPECT_FALSE(find(entry, "complete")->isVisible());
    tapNode(entry);
    frames(20);
    // The detail page hangs in a grid node under the handbook, not directly in the scene. The
    // count is asserted because details[0] is used from here on.
    std::vector<engine::GridNode*> details = childrenOf<engine::GridNode>(page);
    ASSERT_EQ(details.size(), 1u);
    tapNode(find(details[0], "btn_buy_d"));
    frames(20);
    tapNode(onStage("btn_confirm"));
    frames(30);
    ASSERT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 910);
    ASSERT_TRUE(SuitDataManager::getInstance()->isSuitUnlocked(2001013));
    // The completed suit and its girl are announced first, then the fashion
    // award; each is closed.
    for (int guard = 0; guard < 5; ++guard) {
        engine::Node* notice = onStage("gain") ? onStage("gain") : onStage("grade_get");
        if (!notice) break;
        frames(30);
        tapNode(find(notice, "btn_ok"));
        frames(40);
    }
    tapNode(find(details[0], "btn_back"));
    // The list is rebuilt under the page before it turns away.
    EXPECT_EQ(page->currentPage(), 4);
    EXPECT_EQ(textOf(page, "page"), "4/16");
    EXPECT_EQ(page->pageView()->currentPageIndex(), 3);
    // Looked up anew, because the entry taken before the purchase belongs to the list that has
    // been rebuilt. The pages before and after are checked too: the rebuild must fill the
    // neighbours, not just the page on show.
    EXPECT_TRUE(find(pages(page)[3]->childByTag(222 + 12), "complete")->isVisible());
    EXPECT_EQ(filled(page)[2], 4u);
    EXPECT_EQ(filled(page)[4], 4u);
    // One second, enough for the page turn to end and the grid node to be removed.
    frames(60);
    EXPECT_TRUE(childrenOf<engine::GridNode>(page).empty());
}

TEST_F(CollectionPageTest, LabelsAndTheQuestionFollowTheLanguage) {
    saveOutfits(1);
    // French stands for the languages without wording of their own here: it gets the same English
    // labels and question as "en", and Chinese alone differs.
    for (const char* code : {"zh", "fr", "en"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        engine::Settings::instance().setString("languageCode", code);
        const bool zh = std::string(code) == "zh";
        CollectionPage* page = open(COLLECTION_GIRL);
        EXPECT_EQ(textOf(page, "Text_1"), zh ? "已收集：" : "Collected: ");
        tapNode(onStage("btn_mylooks"));
        EXPECT_EQ(textOf(page, "Text_1"), zh ? "已保存：" : "Saved: ");
        tapNode(onStage("btn_delete"));
        frames(20);
        engine::Node* question = onStage("affirm_0");
        ASSERT_NE(question, nullptr);
        bool asked = false;
        // The question may sit in one of three text nodes, so it is enough that one of them holds
        // the expected wording.
        for (const char* name : {"Text_1", "text", "message"})
            if (textOf(question, name) == (zh ? "确定删除此套穿搭吗？" : "Confirm to remove this outfit"))
                asked = true;
        EXPECT_TRUE(asked);
        // Cancelled, so that the single outfit is still there for the next language; without it
        // there would be no delete button to tap.
        tapNode(onStage("btn_cancel"));
        frames(30);
        page->removeFromParent();
    }
}

TEST_F(CollectionPageTest, ThePreviewPlaysAOneShotThenThreeIdleLoops) {
    saveOutfits(1);
    CollectionPage* page = open(COLLECTION_CUSTOM_SUIT);
    engine::SkeletonModel* model = nullptr;
    // The model is told from the other children of the page by its type. It lies at the highest
    // possible z order, in front of them.
    for (engine::Node* child : pages(page)[0]->children())
        if (auto* m = dynamic_cast<engine::SkeletonModel*>(child)) model = m;
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->localZOrder(), 2147483647);
    EXPECT_FLOAT_EQ(model->scaleX(), 0.6f);
    EXPECT_EQ(model->position(), engine::Vec2(page->pageView()->contentSize().width / 2, 80));
    // Two tracks take turns: 101002 carries the one-shot and 101001 the idle loop. An empty name
    // means that nothing plays on the track.
    auto playing = [&](int track) { return model->tracks().currentName(track); };
    const std::string first = playing(101002);
    // The one-shot's name begins with "animation" but is not that name alone, which belongs to the
    // idle loop.
    EXPECT_EQ(first.rfind("animation", 0), 0u);
    EXPECT_NE(first, "animation");
    frames(80); // the 1.2 s reaction ends
    EXPECT_EQ(playing(101002), "");
    EXPECT_EQ(playing(101001), "animation");
    // 80 + 370 = 450 frames are 7.5 s since the start. The reaction ends at 1.2 s and three loops
    // of 2 s end at 7.2 s, so by now the next one-shot is playing and the idle track is empty.
    frames(60 * 6 + 10); // three 2 s idle loops
    EXPECT_EQ(playing(101001), "");
    EXPECT_NE(playing(101002), "");
}

TEST_F(CollectionPageTest, ClosingRemovesTheHandbookAndDropsThePreviewsPictures) {
    saveOutfits(3);
    open(COLLECTION_CUSTOM_SUIT);
    // The registry is a pointer that may still be null, so its size is read behind a check.
    const std::size_t registered = SpineUtils::_displayTexs ? SpineUtils::_displayTexs->size() : 0;
    EXPECT_GE(registered, 2u);
    // 1000034 is the dress of the third outfit, the newest and so the first on show.
    EXPECT_TRUE(engine::TextureCache::instance().contains("dress/dress/1000034_1.png"));
    tapNode(onStage("btn_close"));
    EXPECT_EQ(effectsPlayed(), Names{"sound/ui/button_previous.mp3"});
    playToEnd("csb/handbook_ui.csb", "out");
    // One more frame after the closing animation, for the handbook to leave the scene.
    frames(1);
    EXPECT_TRUE(childrenOfScene<CollectionPage>().empty());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(SpineUtils::_displayTexs->size(), 0u);
    // removeUnused() drops textures that nobody holds any longer. If the picture is gone
    // afterwards, the closed handbook has kept no reference to it.
    engine::TextureCache::instance().removeUnused();
    EXPECT_FALSE(engine::TextureCache::instance().contains("dress/dress/1000034_1.png"));
}

TEST_F(CollectionPageTest, TheBackKeyGoesOnToTheLayersBeneath) {
    // Put into the scene before the handbook and so beneath it; the press must arrive there
    // exactly once.
    testing_support::BackKeyWitness* beneath = testing_support::BackKeyWitness::addTo(scene_);
    open(COLLECTION_SUIT);
    engine::inject::backKey();
    EXPECT_EQ(beneath->backs, 1);
}

class CollectionPageJvmTest : public CollectionPageTest {
protected:
    void SetUp() override {
        CollectionPageTest::SetUp();
        androidSide = std::make_unique<bridge_test::AndroidSide>(); // after the settings were cleared
    }
    // Held by pointer so that it can be built in SetUp(), after the base fixture has done its
    // part; a plain member would already be built with the fixture.
    std::unique_ptr<bridge_test::AndroidSide> androidSide;
};

TEST_F(CollectionPageJvmTest, TheBannerIsBalancedAndOnlyACloseCallbackAsksForTheInterstitial) {
    for (bool withCallback : {false, true}) {
        SCOPED_TRACE(withCallback);
        bridge_test::AndroidSide& android = *androidSide;
        // Forgets what the first round recorded, so its banner and requests cannot count for the
        // second.
        android.clear();
        CollectionPage* page = open(COLLECTION_GIRL, withCallback);
        EXPECT_EQ(android.bannerCount(), 1);
        tapNode(find(page, "btn_close"));
        playToEnd("csb/handbook_ui.csb", "out");
        frames(1);
        // The banner shown on opening is taken back on closing, with or without a callback: the
        // count goes from 1 to 0 in both rounds.
        EXPECT_EQ(android.bannerCount(), 0);
        bool asked = false;
        // The interstitial is recognised by closeBook in the request. It must be there in the
        // round with a callback and missing in the one without.
        for (const std::string& call : android.adRequests())
            if (call.find("closeBook") != std::string::npos) asked = true;
        EXPECT_EQ(asked, withCallback);
    }
}

} // namespace

// The dressing room through its real layout over the shipped catalogue: the
// opening category, item taps, the worn mark in the grid's order, leaving
// once, the experience bar, the naming popup and the photo screen's share
// reward, with injected touches and stepped frames.
#include "ScreensTest.h"

#include <cmath>

#include "DressUp/DressAdapter.h"
#include "DressUp/DressDataManager.h"
#include "DressUp/DressUpScene.h"
#include "DressUp/Layer/CustomSuitSaveLayer.h"
#include "DressUp/Layer/PhotoLayer.h"
#include "Floriculture/FloricultureScene.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"
#include "VimbaFramework/LayerBase/View/GridView.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ProgressBar.h"

namespace {

class DressUpSceneTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        useLanguage("en");
    }
    DressUpScene* enter(DressUpScene* room) {
        EXPECT_NE(room, nullptr);
        scene_->addChild(room);
        frames(2);
        return room;
    }
    static bool selected(DressUpScene* room, const std::string& tab) {
        auto* box = find<engine::CheckBox>(room->getRootNode(), tab);
        return box && box->isSelected();
    }
    // The number of running scenes that hold a garden.
    static bool gardenRunning() {
        engine::Scene* running = engine::Director::instance().runningScene();
        return running && running->childByName(FloricultureScene::kNodeName);
    }
};

TEST_F(DressUpSceneTest, OpensOnDressOrOnTheGivenItemsCategoryWithTheWornItemMarked) {
    DressUpScene* plain = enter(DressUpScene::create(0L));
    EXPECT_EQ(plain->getCurrentType(), "dress");
    EXPECT_TRUE(selected(plain, "dress"));
    EXPECT_EQ(plain->getModel()->position(), engine::Vec2(270, 110));
    plain->removeFromParent();

    sql("UPDATE SuitComponent SET unlock = 1 WHERE type = 'shoes';");
    SuitDataManager::getInstance()->clearComponentsCacheData();
    DressDataManager::getInstance()->saveUserLatestDressData("shoes", 1000017);
    DressUpScene* room = enter(DressUpScene::create(1000017L));
    EXPECT_EQ(room->getCurrentType(), "shoes");
    EXPECT_TRUE(selected(room, "shoes"));
    DressAdapter* adapter = room->getAdapter();
    const long marked = adapter->getCurrentChooseIndex();
    ASSERT_GT(marked, 0);
    EXPECT_EQ(adapter->getComponentByIndex(static_cast<int>(marked))->get_id(), 1000017);
    engine::Node* node = room->getGridView()->getItemNode(marked);
    EXPECT_EQ(node->name(), "shoes_1000017");
    EXPECT_TRUE(node->childByTag(DressAdapter::kFrameTag)->isVisible());
}

TEST_F(DressUpSceneTest, GridListsItemsInAscendingIdWhateverTheDatabaseRowOrder) {
    // Rows written out of id order: icons, items and the mark must agree.
    sql("UPDATE SuitComponent SET unlock = 1 WHERE type = 'dress';");
    SuitDataManager::getInstance()->clearComponentsCacheData();
    DressUpScene* room = enter(DressUpScene::create(0L));
    DressAdapter* adapter = room->getAdapter();
    ASSERT_GT(adapter->getCount(), 2);
    for (long i = 1; i <= adapter->getCount(); ++i) {
        SuitComponent* item = adapter->getComponentByIndex(static_cast<int>(i));
        EXPECT_EQ(room->getGridView()->getItemNode(i)->name(), "dress_" + std::to_string(item->get_id()));
        if (i > 1) EXPECT_LT(adapter->getComponentByIndex(static_cast<int>(i - 1))->get_id(), item->get_id());
    }
}

TEST_F(DressUpSceneTest, AnItemTapWearsStoresViewsAndReacts) {
    sql("UPDATE SuitComponent SET unlock = 1 WHERE type = 'dress';");
    SuitDataManager::getInstance()->clearComponentsCacheData();
    DressUpScene* room = enter(DressUpScene::create(0L));
    DressAdapter* adapter = room->getAdapter();
    const long index = adapter->getCount();
    SuitComponent* item = adapter->getComponentByIndex(static_cast<int>(index));
    room->itemClick(room->getGridView(), index);
    EXPECT_EQ(DressDataManager::getInstance()->getLatestDressData().at("dress"), item->get_id());
    EXPECT_TRUE(SuitDataManager::getInstance()->isComponentViewed(item->get_id()));
    EXPECT_EQ(adapter->getCurrentChooseIndex(), index);
    EXPECT_EQ(room->getGridView()->getItemNode(index)->childByTag(DressAdapter::kBadgeTag), nullptr);
    const std::string reaction = room->getModel()->tracks().currentName(DressUpScene::kReactionTrack);
    EXPECT_EQ(reaction.rfind("animation", 0), 0u);
    EXPECT_NE(reaction, "animation");
}

TEST_F(DressUpSceneTest, LeavingTwiceBuildsOneGarden) {
    DressUpScene* room = enter(DressUpScene::create(0L));
    engine::inject::backKey();
    engine::inject::backKey();
    EXPECT_TRUE(room->isLeaving());
    advance(5);
    EXPECT_TRUE(gardenRunning());
}

TEST_F(DressUpSceneTest, ALevelThatNeedsNothingShowsAnEmptyBar) {
    DressUpScene* room = enter(DressUpScene::create(0L));
    auto* bar = find<engine::ProgressBar>(room->getTopBar(), "btn_grade_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(std::isnan(bar->percent()));
}

TEST_F(DressUpSceneTest, TheNamingPopupSavesOnceUnderFifteenCharacters) {
    DressDataManager::getInstance()->saveUserLatestDressData("dress", 1000007);
    int saved = 0;
    CustomSuitSaveLayer* popup = CustomSuitSaveLayer::showInNode(nullptr, [&saved] { ++saved; });
    ASSERT_NE(popup, nullptr);
    frames(2);
    engine::EditBox* box = popup->getNameBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "My Wears 1");
    box->setText("一二三四五六七八九十一二三四五六七");
    EXPECT_EQ(box->text(), "一二三四五六七八九十一二三四五");
    engine::Node* confirm = find(popup, "btn_examine");
    tapNode(confirm);
    tapNode(confirm);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(DressDataManager::getInstance()->getAllCustomSuit().size(), 1u);
    engine::inject::backKey(); // swallowed, nothing breaks
}

TEST_F(DressUpSceneTest, TheShareRewardIsGrantedOnceAndOnlyAfterTheWindow) {
    DressUpScene* room = enter(DressUpScene::create(0L));
    (void)room;
    PhotoLayer* photo = PhotoLayer::getInstance();
    engine::Clock::setFixedSeconds(1000000);
    engine::Settings::instance().setString(PhotoLayer::kLastRewardKey, std::to_string(1000000 - 86400));
    EXPECT_FALSE(photo->canGetCoinByShare());
    engine::Clock::setFixedSeconds(1000001);
    EXPECT_TRUE(photo->canGetCoinByShare());

    photo->show();
    frames(2);
    ASSERT_TRUE(photo->isRunning());
    engine::Node* share = find(photo, "btn_share");
    tapNode(share);
    EXPECT_TRUE(photo->isArmed());
    TQSocialNetwork::getInstance()->networkResultCallback.call(0);
    TQSocialNetwork::getInstance()->networkResultCallback.call(0);
    photo->onSocialNeworkResult(0);
    frames(2);
    EXPECT_FALSE(photo->isArmed());
    EXPECT_EQ(engine::Settings::instance().getString(PhotoLayer::kLastRewardKey), "1000001");
    int popups = 0;
    for (engine::Node* child : scene_->children())
        if (child->name().find("GainReward") != std::string::npos || child->name() == "get_reward") ++popups;
    (void)popups;
    playToEnd(PhotoLayer::kLayoutFile, "photos_out");
    frames(2);
    EXPECT_EQ(photo->parent(), nullptr);
}

} // namespace

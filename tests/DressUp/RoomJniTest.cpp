// What the dressing room and its naming popup ask of the Android side, in a
// Java VM with the stand-ins: the timed "DressUpID" event from entering to
// leaving, a balanced banner, and the popup's native ad at its place; and a
// name with markup characters and 4-byte characters read back after a reload.
#include "AndroidSide.h"
#include "ScreensTest.h"

#include <algorithm>

#include "DressUp/DressDataManager.h"
#include "DressUp/DressUpScene.h"
#include "DressUp/Layer/CustomSuitSaveLayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/ui/EditBox.h"

namespace {

class RoomJniTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        useLanguage("en");
        android_ = std::make_unique<bridge_test::AndroidSide>();
    }
    std::unique_ptr<bridge_test::AndroidSide> android_;
};

TEST_F(RoomJniTest, TheRoomTimesItsStayAndBalancesTheBanner) {
    DressUpScene* room = DressUpScene::create(0L);
    scene_->addChild(room);
    frames(2);
    EXPECT_EQ(android_->bannerCount(), 1);
    engine::Clock::advanceSeconds(42);
    room->removeFromParent();
    frames(1);
    EXPECT_EQ(android_->bannerCount(), 0);
    const std::vector<std::string> events = android_->analyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "sendEvent(DressUpID, 42, )"), events.end());
}

TEST_F(RoomJniTest, TheNamingPopupShowsItsNativeAdAndKeepsAnyNameThroughAReload) {
    DressDataManager::getInstance()->saveUserLatestDressData("dress", 1000007);
    CustomSuitSaveLayer* popup = CustomSuitSaveLayer::showInNode(nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    frames(2);
    const std::vector<std::string> ads = android_->adRequests();
    EXPECT_NE(std::find(ads.begin(), ads.end(), "showNative(80, 100, 490, 130, second)"), ads.end());
    EXPECT_EQ(android_->bannerCount(), 1);

    const std::string name = "<a & \"b\" 'c'>\xF0\x9F\x8C\xB8";
    popup->getNameBox()->setText(name);
    engine::inject::backKey(); // swallowed: the popup stays
    frames(1);
    EXPECT_NE(popup->parent(), nullptr);
    engine::RefPtr<CustomSuitSaveLayer> held(popup);
    tapNode(find(popup, "btn_examine"));
    playToEnd(CustomSuitSaveLayer::kLayoutFile, "out");
    frames(1);
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_EQ(android_->bannerCount(), 0);

    engine::Settings::instance().reload();
    const engine::PropertyValue::Dictionary saved = DressDataManager::getInstance()->getAllCustomSuit();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(DressDataManager::getInstance()->getCustomSuitNameByID(std::atol(saved.begin()->first.c_str())),
              name);
}

} // namespace

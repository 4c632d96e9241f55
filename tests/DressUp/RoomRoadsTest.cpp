// The garden and the dressing room leading into each other through the
// loading screen, as a player walks them: the garden's dressing-room button,
// the room's back key and button to a new garden, a saved outfit chosen in
// the garden worn on the room's arrival, and both play spaces' camera
// photographing their own layers.
#include "GardenStage.h"

#include "AppShell/SceneManager.h"
#include "DressUp/CustomSuitDelegateManager.h"
#include "DressUp/DressDataManager.h"
#include "DressUp/DressUpScene.h"
#include "DressUp/Layer/PhotoLayer.h"
#include "Floriculture/FloricultureScene.h"
#include "MetaScreens/GuidanceController.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/ParticleEmitter.h"

namespace {

// The tests here change scenes for real, so a scene pointer is good only until the next change.
// After each change they fetch the new scene through only().
class RoomRoadsTest : public garden_test::GardenStage {
protected:
    void SetUp() override {
        GardenStage::SetUp();
        // Set before a scene is built, so the garden and the room find the flag already on when
        // they start.
        engine::Settings::instance().setBool(KEY_INIT_GUIDANCE, true);
    }
    template <class T>
    static T* only() {
        engine::Scene* running = engine::Director::instance().runningScene();
        std::vector<T*> found = childrenOf<T>(running);
        // Gives a result only when there is exactly one, so a non-null answer also proves that no
        // duplicate was built. Null stands for none as well as for several.
        return found.size() == 1 ? found[0] : nullptr;
    }
    FloricultureScene* garden() {
        // Goes through the loading screen as the game does, and advance(5) gives that screen time
        // to hand over to the garden.
        SceneManager::getInstance()->replaceLoaing(FloricultureScene::scene());
        advance(5);
        return only<FloricultureScene>();
    }
};

TEST_F(RoomRoadsTest, FromTheGardenToTheRoomAndBackThroughTheLoadingScreen) {
    FloricultureScene* first = garden();
    ASSERT_NE(first, nullptr);
    tapNode(find(first, "btn_dress"));
    advance(5);
    DressUpScene* room = only<DressUpScene>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getComponentId(), 0);
    EXPECT_EQ(room->getCurrentType(), "dress");
    // Comparing vectors of pointers checks the order as well: the background comes first and the
    // content is drawn over it.
    EXPECT_EQ(PhotoLayer::getInstance()->getCaptureLayers(),
              (std::vector<engine::Node*>{room->getBgLayer(), room->getContentLayer()}));

    // Both presses come before time moves on, while the room is still leaving. If each one started
    // a change, only() would have to cope with two gardens.
    engine::inject::backKey();
    engine::inject::backKey(); // the second press builds no second garden
    advance(5);
    FloricultureScene* second = only<FloricultureScene>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(only<DressUpScene>(), nullptr);

    tapNode(find(second, "btn_dress"));
    advance(5);
    room = only<DressUpScene>();
    ASSERT_NE(room, nullptr);
    // The button is looked up below the room's root node. It is the second way out, and must lead
    // to a garden just as the back key did.
    tapNode(find(room->getRootNode(), "btn_in"));
    advance(5);
    EXPECT_NE(only<FloricultureScene>(), nullptr);
}

TEST_F(RoomRoadsTest, ASavedOutfitChosenInTheGardenIsWornOnTheRoomsArrival) {
    DressDataManager* outfits = DressDataManager::getInstance();
    outfits->saveUserLatestDressData("dress", 1000007);
    outfits->saveUserLatestDressData("shoes", 1000008);
    const long id = outfits->saveCustomSuit("garden");
    // Changes the dress after the outfit was saved. The 1000007 expected further down can then
    // only come from the saved outfit being put on, not from what was worn last.
    outfits->saveUserLatestDressData("dress", 1000016);
    ASSERT_NE(garden(), nullptr);
    // Sends the choice directly to the registered delegates instead of tapping through the outfit
    // list. The garden must already be on stage to receive it.
    CustomSuitDelegateManager::getInstance()->dispatchDelegateEvent(
        &CustomSuitDelegate::onCustomSuitChooseAction, id);
    advance(5);
    DressUpScene* room = only<DressUpScene>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getCustomSuitId(), std::to_string(id));
    EXPECT_EQ(outfits->getLatestDressData().at("dress"), 1000007);
    bool burst = false;
    // The particle burst is added as a direct child of the content layer, so one level of children
    // is enough to find it.
    for (engine::Node* child : room->getContentLayer()->children())
        if (dynamic_cast<engine::ParticleEmitter*>(child)) burst = true;
    EXPECT_TRUE(burst);
}

TEST_F(RoomRoadsTest, TheGardensCameraPhotographsTheGarden) {
    FloricultureScene* first = garden();
    ASSERT_NE(first, nullptr);
    // The photo screen is one shared object, so the garden must have handed it its own two layers
    // on arrival.
    EXPECT_EQ(PhotoLayer::getInstance()->getCaptureLayers(),
              (std::vector<engine::Node*>{first->getBgLayer(), first->getContentLayer()}));
    PhotoLayer::getInstance()->show();
    frames(2);
    EXPECT_TRUE(PhotoLayer::getInstance()->isRunning());
    EXPECT_NE(PhotoLayer::getInstance()->getCapture(), nullptr);
}

} // namespace

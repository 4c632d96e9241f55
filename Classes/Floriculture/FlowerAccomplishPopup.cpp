/*
 * Turns a grown flower into a chance at a piece of its suit. Opening checks the plot, fills the
 * layout with the flower's prices and chances and asks for an ad. A buy button leads to the
 * summon, which takes the payment, draws the outcome, stores it and only then opens the result
 * popup, after which this one closes. The flower's id doubles as the suit's id when items are
 * looked up.
 */
#include "Floriculture/FlowerAccomplishPopup.h"

#include <string>

#include "Floriculture/FarmLandsController.h"
#include "Floriculture/Flower.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/SummonAniPopup.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/MissionManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "GameData/Weight.h"
#include "MetaScreens/GuidanceController.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"

namespace {
const engine::Vec2 kFlowerPosition(-90, -170);
} // namespace

FlowerAccomplishPopup* FlowerAccomplishPopup::show(int plotId) {
    GroundNode* plot = FarmLandsController::getInstance()->getFarmLand(plotId);
    // A flower id below 0 marks an empty plot.
    if (!plot || plot->getFlowerId() < 0) return nullptr;
    engine::Scene* scene =
        PopupFlow::runningScene("FlowerAccomplishPopup::show no running scene for plot %d", plotId);
    if (!scene) return nullptr;
    FlowerAccomplishPopup* popup = create(plotId);
    if (!popup) return nullptr;
    popup->setName(kNodeName);
    scene->addChild(popup, kZOrder);
    return popup;
}

FlowerAccomplishPopup* FlowerAccomplishPopup::create(int plotId) {
    return engine::initCreated(new FlowerAccomplishPopup(), plotId);
}

bool FlowerAccomplishPopup::init(int plotId) {
    if (!initWithCSBFile(kLayoutFile) || !_rootNode) return false;
    _plot = FarmLandsController::getInstance()->getFarmLand(plotId);
    FlowerInfo* flower = _plot ? FlowerInfoManager::getInstance()->getInfo(_plot->getFlowerId()) : nullptr;
    // A missing plot or unknown flower fails here, before the ad is requested, so a refused popup
    // leaves no ad for dismiss to hide.
    if (!flower) return false;

    if (engine::Node* place = findViewByName<engine::Node*>(_rootNode, "place")) {
        if (Flower* picture = Flower::createPicture(_plot)) {
            picture->setPosition(kFlowerPosition);
            place->addChild(picture, 1);
        }
    }
    const auto setText = [this](const char* name, const std::string& value) {
        if (auto* text = findViewByName<engine::TextWidget*>(_rootNode, name)) text->setString(value);
    };
    setText("name", flower->getName());
    const bool chinese = vimbaFramework::Localization::getInstance()->getLanguageCode() == "zh";
    setText("Text_2_0", (chinese ? "[" + flower->getName() + "套装]" : "[" + flower->getName() + " suit]"));
    setText("price_coin", std::to_string(flower->getCostCoin()));
    setText("price_crystale", std::to_string(flower->getCostDiamond()));
    // The chance is already a percentage: 30 fills the bar to 30 and is written as 30% further
    // down.
    if (auto* bar = findViewByName<engine::ProgressBar*>(_rootNode, "odds_1"))
        bar->setPercent(static_cast<float>(flower->getSummonProbNormal()));
    if (auto* bar = findViewByName<engine::ProgressBar*>(_rootNode, "odds_2"))
        bar->setPercent(static_cast<float>(flower->getSummonProbMagic()));
    setText("probability_coin", std::to_string(flower->getSummonProbNormal()) + "%");
    setText("probability_crystale", std::to_string(flower->getSummonProbMagic()) + "%");

    PopupFlow::playIn(_timeline, nullptr);
    if (flower->getRarity() > 3) {
        if (auto* badge = findViewByName<engine::Node*>(_rootNode, "variation_1")) badge->setVisible(true);
        if (_timeline) {
            engine::Timeline* timeline = _timeline;
            // The callback removes itself before starting the second animation; otherwise the end
            // of that one would trigger it again and the variation would repeat.
            _timeline->setLastFrameCallback([timeline] {
                timeline->clearLastFrameCallback();
                timeline->play("variation", false);
            });
        }
    }
    TQAdsManager::getInstance()->showNativeAds(80, 100, 480, 150, "second");
    return true;
}

SuitComponent* FlowerAccomplishPopup::drawSuitItem(int suitId) {
    std::vector<SuitComponent*> items = SuitDataManager::getInstance()->getSuitComponentsByID(suitId);
    const std::size_t count = std::min(items.size(), kSummonItems);
    if (count == 0) {
        engine::log("FlowerAccomplishPopup: suit %d has no items to summon", suitId);
        return nullptr;
    }
    // Equal weights give each candidate the same chance: a suit of 12 items is cut to 9, so 1 in
    // 9, while a suit of 4 gives 1 in 4.
    const int index = Weight::GetWeightIndex(std::vector<int>(count, 1));
    if (index < 0 || static_cast<std::size_t>(index) >= count) return nullptr;
    return items[static_cast<std::size_t>(index)];
}

void FlowerAccomplishPopup::onButtonClick(engine::Ref* sender, int type) {
    engine::Button* button = _flow.closingPress(sender, type);
    if (!button) return;
    // Holds the popup until the handler returns, because each branch can end in dismiss, which
    // removes it.
    engine::RefPtr<FlowerAccomplishPopup> keep(this);
    const std::string& name = button->name();
    if (name == "btn_buy_g") {
        summon(0);
    } else if (name == "btn_buy_d") {
        summon(1);
    } else {
        // Any button other than the two buy buttons closes the popup.
        dismiss();
    }
}

void FlowerAccomplishPopup::summon(int type) {
    if (!_plot) return;
    const int flowerId = _plot->getFlowerId();
    const int plotId = _plot->getId();
    FlowerInfo* flower = FlowerInfoManager::getInstance()->getInfo(flowerId);
    if (!flower) return;
    VirtualCurrencyManager* currency = VirtualCurrencyManager::getInstance();
    bool guided = false;
    SuitComponent* item = nullptr;
    {
        // The payment, the flower counted as grown, the item won (owed until
        // its result unlocks it) and the mission go to the store in one write:
        // a kill pays nothing, or pays and gets all of it.
        engine::Settings::Batch together;
        // A shortage leaves the popup open; the currency manager shows its message.
        const bool paid = type == 0 ? currency->costGold(flower->getCostCoin())
                                    : currency->costDiamond(flower->getCostDiamond());
        // Leaves before anything is registered or drawn, so an unpaid press neither counts the
        // flower as grown nor uses up a draw.
        if (!paid) return;
        // Only the diamond button counts as the tutorial's summon; a gold summon during the
        // tutorial takes the ordinary draw.
        guided = type == 1 && GuidanceController::getInstance()->isProgramGuiding();
        if (guided) {
            FlowerInfoManager::getInstance()->addFullGrowedFlower(flowerId);
            // The tutorial's summon always gives the suit's first item.
            std::vector<SuitComponent*> items =
                SuitDataManager::getInstance()->getSuitComponentsByID(flowerId);
            if (items.empty())
                engine::log("FlowerAccomplishPopup: suit %d has no items to summon", flowerId);
            else
                item = items[0];
        } else {
            const int chance = type == 0 ? flower->getSummonProbNormal() : flower->getSummonProbMagic();
            // Index 1 is the win. With a chance of 30 the weights are 70 and 30, so about 30 draws
            // in 100 succeed.
            const int draw = Weight::GetWeightIndex({100 - chance, chance});
            FlowerInfoManager::getInstance()->addFullGrowedFlower(flowerId);
            // A lost draw and a won one on a suit without items both leave item null; the mission
            // advances only when there is an item.
            item = draw == 1 ? drawSuitItem(flowerId) : nullptr;
            if (item) MissionManager::getInstance()->increaseMission(MISSION_FLOWER, 1);
        }
        SummonAniPopup::oweWon(plotId, item);
    }
    // Runs after the block above has ended, so the batch is closed before the result popup starts
    // work of its own. A suit id of -1 goes with a null item when nothing was won.
    SummonAniPopup::show(plotId, item ? flowerId : -1, type, item);
    if (!guided) TQAudioUtil::getInstance()->playEffect("sound/ui/bt_common.mp3", false);
    dismiss();
}

void FlowerAccomplishPopup::dismiss() {
    // A refusal means the popup is already closing, so a second call does not start the closing
    // animation again.
    if (!_flow.beginClosing()) return;
    TQAdsManager::getInstance()->hideNativeAds();
    PopupFlow::playOutAndRemove(this, _timeline);
}

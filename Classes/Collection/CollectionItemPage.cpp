/*
 * Shows the detail page of one handbook entry and handles its buttons. showCollectionItemPage
 * creates the page, whose init loads the layout for the type and fills it, and then hangs it
 * inside a grid node on the parent. updatePageUI reads the catalogue managers afresh by _type and
 * _id, so it can run again whenever their data changes. A purchase goes from onButtonClick through
 * the purchase layer to onBuyResult, which unlocks the suit, refunds what stayed locked and
 * refreshes the page. closeSelf runs the close callback, then turns the grid away.
 */
#include "Collection/CollectionItemPage.h"

#include <algorithm>
#include <climits>

#include "Collection/CollectionDataManager.h"
#include "GameData/FlowerInfoManager.h"
#include "GameData/GirlInfoManager.h"
#include "GameData/SceneInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/PurchaseEnsureLayer.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SocialNetwork/TQSocialNetwork.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/SystemFunction/TQSystemFunction.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetKinds.h"

namespace {

const char* const kArrivalSound = "sound/ui/bt_common.mp3";
const char* const kButtonSound = "sound/ui/bt_folder.mp3";

// The folder must end in a slash: handbook/suit/ with 7 gives handbook/suit/7.png.
std::string pictureOf(const char* folder, long long id) {
    return std::string(folder) + std::to_string(id) + ".png";
}

} // namespace

// Also decides which types have a page at all: for the others, saved outfits included, the null
// result makes init return false.
const char* CollectionItemPage::layoutOf(CollectionType type) {
    switch (type) {
    case COLLECTION_FLOWER: return "csb/handbook_ui2.csb";
    case COLLECTION_SUIT: return "csb/handbook_ui4.csb";
    case COLLECTION_GIRL: return "csb/handbook_ui3.csb";
    case COLLECTION_SCENE: return "csb/handbook_ui5.csb";
    default: return nullptr;
    }
}

CollectionItemPage* CollectionItemPage::showCollectionItemPage(engine::Node* parent, CollectionType type,
                                                               long id, Callback closeCallback, int zOrder,
                                                               bool showBackground) {
    CollectionItemPage* page = create(type, id, std::move(closeCallback), showBackground);
    if (!page) return nullptr;
    if (!parent) {
        engine::log("CollectionItemPage::showCollectionItemPage no parent for %d %ld", static_cast<int>(type),
                    id);
        return nullptr;
    }
    // closeSelf plays its page turn on the page's direct parent, so the page has to sit in this
    // grid and not in the given parent itself.
    engine::GridNode* grid = engine::GridNode::create();
    grid->setContentSize(vimbaFramework::SCREEN_SIZE);
    grid->setPosition(engine::Vec2(0, 0));
    grid->addChild(page);
    parent->addChild(grid, zOrder);
    return page;
}

CollectionItemPage* CollectionItemPage::create(CollectionType type, long id, Callback closeCallback,
                                               bool showBackground) {
    return engine::initCreated(new CollectionItemPage(), type, id, std::move(closeCallback), showBackground);
}

bool CollectionItemPage::init(CollectionType type, long id, Callback closeCallback, bool showBackground) {
    const char* layout = layoutOf(type);
    if (!layout) {
        engine::log("CollectionItemPage: no page for entries of type %d", static_cast<int>(type));
        return false;
    }
    if (!initWithCSBFile(layout)) return false;
    // Set before updatePageUI, which picks the kind of page by _type and looks records up by _id.
    // The layout must be loaded by then too, as widgets are searched under _rootNode.
    _id = id;
    _type = type;
    _showBackground = showBackground;
    _closeCallback = std::move(closeCallback);
    updatePageUI();
    return true;
}

void CollectionItemPage::onEnter() { StudioLayer::onEnter(); }

void CollectionItemPage::onExit() { StudioLayer::onExit(); }

void CollectionItemPage::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // Started only now, so the sound and the opening animation do not run while the scene is still
    // coming in.
    TQAudioUtil::getInstance()->playEffect(kArrivalSound, false);
    if (_timeline) _timeline->play("in", false);
}

void CollectionItemPage::setText(const char* name, const std::string& text) {
    // A name without a matching text widget is passed over, so layouts may differ in the texts
    // they carry.
    if (auto* widget = findViewByName<engine::TextWidget*>(_rootNode, name)) widget->setString(text);
}

void CollectionItemPage::updatePageUI() {
    switch (_type) {
    case COLLECTION_FLOWER: updateFlowerUI(); break;
    case COLLECTION_SUIT: updateSuitUI(); break;
    case COLLECTION_GIRL: updateGirlUI(); break;
    case COLLECTION_SCENE: updateSceneUI(); break;
    default: break;
    }
}

// Runs at init and again after a purchase, so it also has to turn a locked page into a completed
// one. It leaves _price and _payInGold for the buy button and onBuyResult.
void CollectionItemPage::updateSuitUI() {
    if (engine::Node* bg = findViewByName<engine::Node*>(_rootNode, "bg")) bg->setVisible(_showBackground);
    SuitDataManager* suits = SuitDataManager::getInstance();
    _suit = suits->getSuitInfoByID(static_cast<long>(_id));
    // The same threshold as in the handbook list, so both show the same picture: the default at 0
    // unlocked items, the suit's own from 1 on.
    const std::string icon = suits->getSuitUnlockedComponentsCount(static_cast<long>(_id)) < 1
                                 ? std::string("handbook/icon/default_suit.png")
                                 : pictureOf("handbook/suit/", _id);
    if (auto* sprite = findViewByName<engine::Sprite*>(_rootNode, "flower_icon")) sprite->setPicture(icon);
    if (_suit)
        setText("Text_5", _suit->get_name());
    else
        engine::log("CollectionItemPage: no suit %lld; its name and text stay empty",
                    static_cast<long long>(_id));

    // Prices of both currencies over the locked items, summed wide and held
    // to what an int price can say.
    long long sum = 0;
    for (SuitComponent* item : suits->getSuitComponentsByID(static_cast<long>(_id))) {
        // Unlocked items add nothing: with items at 100, 200 and 300 gold and the first unlocked,
        // the sum is 500.
        if (!item->get_unlock()) sum += static_cast<long long>(item->get_diamond()) + item->get_gold();
        _payInGold = item->get_gold() > 0; // the last item decides
        if (auto* box = findViewByName<engine::CheckBox*>(_rootNode, item->get_type())) {
            box->setSelected(item->get_unlock());
            // Searched under the item's own box, because the hint has the same name for every
            // item.
            if (engine::Node* hint = findViewByName<engine::Node*>(box, "hint_complete"))
                hint->setVisible(item->get_unlock());
        }
    }
    auto* buy = findViewByName<engine::Button*>(_rootNode, "btn_buy_d");
    if (suits->isSuitUnlocked(static_cast<long>(_id))) {
        if (buy) buy->setVisible(false);
        if (engine::Node* all = findViewByName<engine::Node*>(_rootNode, "collect_all"))
            all->setVisible(true);
    } else {
        // A sum of 3,000,000,000 becomes 2,147,483,647 here; a bare cast could turn it negative.
        _price = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
        if (buy) {
            buy->setNormalPicture(_payInGold ? "ui/plant/popup/btn_buy_g.png"
                                             : "ui/plant/popup/btn_buy_d.png");
            // The suit's id is used as a flower's id: the button works once that flower has been
            // fully grown at least once.
            buy->setEnabled(
                FlowerInfoManager::getInstance()->getFullGrowedFlowerCount(static_cast<int>(_id)) > 0);
        }
        setText("price", std::to_string(_price));
    }
    if (_suit) setText("text_intro", _suit->get_way_to_get());
}

void CollectionItemPage::updateGirlUI() {
    GirlInfo* girl = GirlInfoManager::getInstance()->getGirlInfoByID(static_cast<long>(_id));
    if (!girl) {
        engine::log("CollectionItemPage: no model girl %lld; the page stays empty",
                    static_cast<long long>(_id));
        return;
    }
    const bool unlocked = girl->isUnlock();
    if (auto* sprite = findViewByName<engine::Sprite*>(_rootNode, "flower_icon"))
        sprite->setPicture(unlocked ? pictureOf("handbook/girl/", _id) : "handbook/icon/default_girl.png");
    setText("Text_5", girl->getName());
    setText("text_intro", girl->getDescription());
    setText("text_intro_0", girl->getGetWay());
    // Set both ways, so a locked girl hides the save and share buttons and an unlocked one shows
    // them.
    for (const char* name : {"btn_save", "btn_share", "Text_11_0", "Text_11"})
        if (engine::Node* node = findViewByName<engine::Node*>(_rootNode, name)) node->setVisible(unlocked);
}

void CollectionItemPage::updateFlowerUI() {
    FlowerInfoManager* flowers = FlowerInfoManager::getInstance();
    FlowerInfo* flower = flowers->getInfo(static_cast<int>(_id));
    auto* icon = findViewByName<engine::Sprite*>(_rootNode, "flower_icon");
    if (icon) icon->setPicture(pictureOf("handbook/flower/", _id));
    if (!flower) {
        engine::log("CollectionItemPage: no flower %lld; its texts and marks stay empty",
                    static_cast<long long>(_id));
        return;
    }
    setText("name", flower->getName());
    // Rarity 3 selects rarity_1 to rarity_3 and clears the other two.
    for (int i = 1; i <= 5; ++i)
        if (auto* box = findViewByName<engine::CheckBox*>(_rootNode, "rarity_" + std::to_string(i)))
            box->setSelected(flower->getRarity() >= i);
    // Only the box named by the speed is touched: speed 2 selects speed_2, and a speed without a
    // box marks nothing.
    if (auto* box =
            findViewByName<engine::CheckBox*>(_rootNode, "speed_" + std::to_string(flower->getSpeed())))
        box->setSelected(true);
    setText("text_intro", flower->getDescription());
    if (icon)
        icon->setColor(flowers->getFullGrowedFlowerCount(flower->getId()) > 0 ? engine::Color3B::white()
                                                                              : engine::Color3B::gray());
}

void CollectionItemPage::updateSceneUI() {
    SceneInfo* scene = SceneInfoManager::getInstance()->getSceneInfoByID(static_cast<long>(_id));
    // The path needs only the id, so the picture is set even when the record is missing. No lock
    // state is read, so locked and unlocked backgrounds look alike here.
    if (auto* icon = findViewByName<engine::Sprite*>(_rootNode, "flower_icon"))
        icon->setPicture(pictureOf("handbook/scene/", _id));
    if (!scene) {
        engine::log("CollectionItemPage: no background %lld; its texts stay empty",
                    static_cast<long long>(_id));
        return;
    }
    setText("Text_5", scene->getName());
    setText("text_intro", scene->getDescription());
    setText("text_intro_0", scene->getGetWay());
}

void CollectionItemPage::onButtonClick(engine::Ref* sender, int type) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    // Handles only events of type 2 sent by a Button; the cast gives null for another sender or a
    // null one.
    if (type != 2 || !button) return;
    TQAudioUtil::getInstance()->playEffect(kButtonSound, false);
    const std::string name = button->name();
    if (name == "btn_back") {
        button->setEnabled(false);
        closeSelf();
    } else if (name == "btn_buy_d") {
        // The answer arrives through a callback, which holds this reference so that the page still
        // exists then, even if it has left the screen.
        engine::RefPtr<CollectionItemPage> self(this);
        PurchaseEnsureLayer::show(
            this, _payInGold ? PURCHASE_GOLD : PURCHASE_DIAMOND, _price,
            [self](bool paid) { self->onBuyResult(paid); }, 100);
    } else if (name == "btn_save") {
        engine::Image* image = girlPicture();
        if (!image) return;
        TQSystemFunction system;
        system.saveToAlbum(
            image,
            [](bool ok) {
                // A failed save shows nothing. The callback makes its own TQSystemFunction, as the
                // local one ends with this branch.
                if (ok) TQSystemFunction().popAlertDialog("Save Successfully!", "");
            },
            "default");
        image->release();
    } else if (name == "btn_share") {
        engine::Image* image = girlPicture();
        if (!image) return;
        TQSocialNetwork::getInstance()->shareWithImage(image);
        image->release();
    }
}

// Renders the picture from ui/loading/bg, so id 4 uses ui/loading/bg/4.jpg and not the handbook
// icon. Each step runs only if the one before gave a result; the caller must release a non-null
// image.
engine::Image* CollectionItemPage::girlPicture() {
    const std::string path = "ui/loading/bg/" + std::to_string(_id) + ".jpg";
    engine::Sprite* picture = engine::Sprite::create(path);
    engine::RenderTarget* target = picture ? VXHelper::getInstance()->captureNodeImage(picture) : nullptr;
    engine::Image* image = target ? target->newImage() : nullptr;
    if (!image)
        engine::log("CollectionItemPage: the picture '%s' cannot be made; nothing saved or shared",
                    path.c_str());
    return image;
}

void CollectionItemPage::onBuyResult(bool paid) {
    if (!paid) return;
    SuitDataManager* suits = SuitDataManager::getInstance();
    if (!suits->unlockSuitByID(static_cast<long>(_id))) {
        // Paid, but some items stayed locked: their price goes back.
        long long owed = 0;
        for (SuitComponent* item : suits->getSuitComponentsByID(static_cast<long>(_id)))
            if (!item->get_unlock()) owed += static_cast<long long>(item->get_diamond()) + item->get_gold();
        // Never more than was paid: at a price of 500 with one item of 200 still locked, 200 goes
        // back. This has to come before updatePageUI, which works out _price and _payInGold anew.
        const int refund = static_cast<int>(std::clamp<long long>(owed, 0, _price));
        engine::log("CollectionItemPage: suit %lld could not be unlocked whole; %d given back",
                    static_cast<long long>(_id), refund);
        if (refund > 0)
            VirtualCurrencyManager::getInstance()->addVitrualCurrency(
                _payInGold ? CURRENCY_GOLD : CURRENCY_DIAMOND, refund);
    }
    // The cached list still has the old number and picture; dropping it makes the next request
    // build a new one.
    CollectionDataManager::getInstance()->clearCachedData(_type);
    updatePageUI();
}

void CollectionItemPage::closeSelf() {
    // A second call would run the close callback and start the page turn again.
    if (_closing) return;
    _closing = true;
    if (_closeCallback) {
        Callback callback = _closeCallback;
        engine::RefPtr<CollectionItemPage> keep(this);
        callback();
    }
    engine::Node* grid = parent();
    if (!grid) return;
    // Acts on the grid from showCollectionItemPage and removes it, with the page inside, only
    // after the turn has finished.
    grid->runAction(engine::act::sequence(
        {engine::act::pageTurn3D(kTurnSeconds, kTurnColumns, kTurnRows), engine::act::removeSelf()}));
}

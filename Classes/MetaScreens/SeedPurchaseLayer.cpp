/*
 * Builds the store's seed page from the full seed list and sells from it. onEnter reads the seeds
 * and doLayout turns them into pages; a seed's index in that list is also the tag of its buttons
 * and its position in the panel and timeline lists, so these must stay in step. A tap on an icon
 * selects the seed and fills the info panel, while the minus, plus and buy buttons share one
 * handler that works on the item's count text. A purchase pays first, then records the seeds, then
 * refreshes the panel and shows the amount popup.
 */
#include "MetaScreens/SeedPurchaseLayer.h"

#include <algorithm>
#include <cstdlib>

#include "GameData/FlowerInfoManager.h"
#include "GameData/PlayerController.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/LayerBase/AmountPopup.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/IntRange.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetKinds.h"

namespace {

const char* const kRowBackground = "ui/store/store_bg3.png";
const int kInfoZOrder = 100;
const int kAmountZOrder = 200;
const int kSelectedZOrder = 100;

// Used for the item's icon and for the popup after a purchase, so both show the same picture.
std::string seedPicture(long id) { return "seed/" + std::to_string(id) + ".png"; }

// A price times a count, held to the int range.
int totalOf(int price, int count) {
    // Multiplied as long long, since a price of 30000000 times 99 is 2970000000, past the int
    // maximum of 2147483647.
    return vimbaFramework::clampToInt(static_cast<long long>(price) * count);
}

} // namespace

ShopLayer::SeedPurchaseLayer* ShopLayer::SeedPurchaseLayer::create() {
    return engine::initCreated(new SeedPurchaseLayer());
}

// Only the layout is loaded here; the items wait for onEnter, which reads the seed list anew at
// each entry.
bool ShopLayer::SeedPurchaseLayer::init() { return initWithCSBFile(kLayoutFile); }

int ShopLayer::SeedPurchaseLayer::requiredLevel(SeedInfo* seed) {
    if (!seed) return 0;
    // A seed without a flower record has no rarity and so no lock.
    FlowerInfo* flower = FlowerInfoManager::getInstance()->getInfo(static_cast<int>(seed->get_id()));
    if (!flower) return 0;
    const int rarity = flower->getRarity();
    // Rarity 1, 2 and 3 give the levels 0, 10 and 20; 4 and above give 0.
    return rarity <= 3 ? (rarity - 1) * 10 : 0;
}

bool ShopLayer::SeedPurchaseLayer::isLocked(SeedInfo* seed) {
    // Strictly below: a seed that needs level 10 is locked at 9 and open at 10.
    return PlayerController::getInstance()->getLevel() < requiredLevel(seed);
}

void ShopLayer::SeedPurchaseLayer::onEnter() {
    StudioLayer::onEnter();
    // The list has to be filled before doLayout, which counts the pages from it and also finds the
    // page view that the arrow code below uses.
    _seeds = SeedInfoManager::getInstance()->getAllSeedInfo();
    doLayout();

    auto* back = findViewByName<engine::Button*>(_rootNode, "btn_back");
    auto* next = findViewByName<engine::Button*>(_rootNode, "btn_next");
    if (back && _pageView) back->setVisible(_pageView->currentPageIndex() != 0);
    for (engine::Button* arrow : {back, next}) {
        if (!arrow) continue;
        arrow->runAction(engine::act::forever(
            engine::act::sequence({engine::act::scaleTo(1.0f, 1.3f), engine::act::scaleTo(1.0f, 1.0f)})));
    }

    if (_timeline) _timeline->play("in", false);
    TQAudioUtil::getInstance()->playEffect("sound/voice/Narrator_008.mp3", false);
    TQAdsManager::getInstance()->pauseBanner();
}

void ShopLayer::SeedPurchaseLayer::onExit() {
    StudioLayer::onExit();
    // Undoes the pause made in onEnter, so the two calls must stay paired.
    TQAdsManager::getInstance()->resumeBanner();
}

void ShopLayer::SeedPurchaseLayer::onEnterTransitionDidFinish() { StudioLayer::onEnterTransitionDidFinish(); }

void ShopLayer::SeedPurchaseLayer::doLayout() {
    _pageView = findViewByName<engine::PagePanel*>(_rootNode, "PageView_1");
    // Each entry builds the items again, so the lists and the selection of the earlier ones go
    // first; a stale index would point at an item that is no longer shown.
    _itemPanels.clear();
    _itemTimelines.clear();
    _selectedIndex = -1;
    if (!_pageView) {
        engine::log("SeedPurchaseLayer: the layout has no page view 'PageView_1'");
        return;
    }
    _pageView->setTurnThreshold(_pageView->contentSize().width / 4);
    _pageView->setTurnCallback([this](engine::Ref* sender, int event) { onPageViewTurned(sender, event); });
    _pageView->removeAllPages();

    const int seeds = static_cast<int>(_seeds.size());
    // Rounds up: 16 seeds give 2 pages, 17 give a third for the last one, and none give 0.
    const int pages = seeds / kSeedsPerPage + (seeds % kSeedsPerPage ? 1 : 0);
    for (int p = 0; p < pages; ++p) {
        if (auto* page = dynamic_cast<engine::Panel*>(initPageItem(p))) _pageView->addPage(page);
    }
}

engine::Widget* ShopLayer::SeedPurchaseLayer::createPage() {
    engine::Panel* page = engine::Panel::create();
    if (page && _pageView) page->setContentSize(_pageView->contentSize());
    return page;
}

engine::Widget* ShopLayer::SeedPurchaseLayer::initPageItem(int p) {
    engine::Widget* page = createPage();
    if (!page) return nullptr;
    const engine::Size size = page->contentSize();
    const float w = size.width;
    const float h = size.height;

    const engine::Vec2 rows[] = {{w / 2, 3 * h / 4 - 30}, {w / 2, h / 4 - 15}};
    for (const engine::Vec2& row : rows) {
        if (engine::Sprite* background = engine::Sprite::create(kRowBackground)) {
            background->setPosition(row);
            page->addChild(background);
        }
    }

    const float inner = w - 40;
    for (int k = 0; k < kSeedsPerPage; ++k) {
        // Index in the whole seed list: slot 3 of page 1 is seed 11.
        const int i = p * kSeedsPerPage + k;
        if (i >= static_cast<int>(_seeds.size())) break;
        SeedInfo* seed = _seeds[i];
        engine::Node* item = engine::LayoutReader::load(kItemLayoutFile);
        if (!item) {
            item = engine::Node::create(); // keeps the lists in step with the seeds
        }
        item->setName("shop_seed_" + std::to_string(seed->get_id()));
        engine::Timeline* timeline = engine::LayoutReader::loadTimeline(kItemLayoutFile);
        if (timeline) {
            item->runAction(timeline);
            timeline->play("default", true);
        }
        // Added even when null, as is the panel further down, because both lists are read by seed
        // index; skipping one would shift every later item.
        _itemTimelines.emplace_back(timeline);

        if (engine::Node* fresh = StudioLayer::findViewByName<engine::Node*>(item, "new_icon"))
            fresh->setVisible(seed->get_index() <= 6);

        const int required = requiredLevel(seed);
        if (isLocked(seed)) {
            if (engine::Node* price = StudioLayer::findViewByName<engine::Node*>(item, "gold_bg"))
                price->setVisible(false);
            // Of the levels requiredLevel gives, only 20 passes, so a locked seed of rarity 3
            // shows A and one of rarity 2 shows B.
            const bool gradeA = required > 19;
            if (auto* letter = StudioLayer::findViewByName<engine::Sprite*>(item, "A"))
                letter->setPicture(gradeA ? "ui/store/A.png" : "ui/store/B.png");
            if (auto* title = StudioLayer::findViewByName<engine::Sprite*>(item, "title_icon"))
                title->setPicture(gradeA ? "ui/public/grade/title_a.png" : "ui/public/grade/title_b.png");
        } else if (engine::Node* lock = StudioLayer::findViewByName<engine::Node*>(item, "grade_lock")) {
            lock->setVisible(false);
        }

        if (auto* icon = StudioLayer::findViewByName<engine::Button*>(item, "seed_icon")) {
            // The click handlers get only the sender, so the tag is how they find the seed.
            icon->setTag(i);
            icon->setNormalPicture(seedPicture(seed->get_id()));
            icon->setClickCallback([this](engine::Ref* sender) { onSeedItemClicked(sender); });
        }
        auto* panel = StudioLayer::findViewByName<engine::Widget*>(item, "Panel");
        if (panel) {
            panel->setTouchEnabled(true);
            panel->setPropagateTouches(true);
        }
        _itemPanels.emplace_back(panel);

        for (const char* name : {"btn_minus", "btn_plus", "btn_buy"}) {
            if (auto* button = StudioLayer::findViewByName<engine::Button*>(item, name)) {
                button->setTag(i);
                button->setClickCallback([this](engine::Ref* sender) { onSeedItemMenuClicked(sender); });
            }
        }

        if (auto* price = StudioLayer::findViewByName<engine::TextWidget*>(item, "Text_1")) {
            price->setString(std::to_string(seed->get_coin()));
            // A diamond price above 0 replaces the gold price, the same choice the buy branch
            // makes when it pays.
            if (seed->get_diamond() > 0) {
                if (auto* background = StudioLayer::findViewByName<engine::Sprite*>(item, "gold_bg"))
                    background->setPicture("ui/store/diamond_bg.png");
                price->setString(std::to_string(seed->get_diamond()));
            }
        }
        // This text is the only place the chosen amount is kept; the minus, plus and buy buttons
        // read it back.
        if (auto* count = StudioLayer::findViewByName<engine::TextWidget*>(item, "count"))
            count->setString("1");

        // Four columns, two rows. With w = 840 the x values are 120, 320, 520 and 720. With h =
        // 600 the rows sit at 490 and 205, each 70 above its background at 420 and 135; that
        // offset holds for any height, so the two formulas must change together.
        item->setPosition(inner / 8 + 20 + (inner / 4) * (k % 4), (3 * h / 4 + 40) - (h / 2 - 15) * (k / 4));
        page->addChild(item);
    }
    return page;
}

void ShopLayer::SeedPurchaseLayer::onSeedItemClicked(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int i = node->tag();
    if (i < 0 || i >= static_cast<int>(_seeds.size()) || i == _selectedIndex) return;

    const auto showMark = [this](int index, bool shown) {
        if (engine::Node* panel = _itemPanels[index].get()) {
            if (engine::Node* mark = StudioLayer::findViewByName<engine::Node*>(panel, "icon_select"))
                mark->setVisible(shown);
            if (panel->parent()) panel->parent()->reorderChild(panel, shown ? kSelectedZOrder : 0);
        }
    };

    // The old item is reset while _selectedIndex still names it. Locked items take the mark and
    // show their info but play no timeline.
    if (_selectedIndex >= 0) {
        showMark(_selectedIndex, false);
        if (!isLocked(_seeds[_selectedIndex]) && _itemTimelines[_selectedIndex])
            _itemTimelines[_selectedIndex]->play("out", false);
    }
    _selectedIndex = i;
    if (!isLocked(_seeds[i]) && _itemTimelines[i]) _itemTimelines[i]->play("click", false);
    showMark(i, true);
    showSeedInfo(_seeds[i]);
}

void ShopLayer::SeedPurchaseLayer::onSeedItemMenuClicked(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int i = button->tag();
    if (i < 0 || i >= static_cast<int>(_itemPanels.size())) return;
    auto* count = StudioLayer::findViewByName<engine::TextWidget*>(_itemPanels[i].get(), "count");
    if (!count) return;
    // atoi gives 0 for text that is not a number; the limits in each branch bring that back to at
    // least 1.
    const int n = std::atoi(count->string().c_str());
    const std::string& name = button->name();
    if (name == "btn_minus") {
        count->setString(std::to_string(std::max(n - 1, 1)));
    } else if (name == "btn_plus") {
        count->setString(std::to_string(std::min(n + 1, kMaxCount)));
    } else if (name == "btn_buy") {
        // Only the selected seed is sold, and only from its own buy button.
        if (i != _selectedIndex) {
            engine::log("SeedPurchaseLayer: buy on item %d while item %d is selected; nothing bought", i,
                        _selectedIndex);
            return;
        }
        SeedInfo* seed = _seeds[i];
        const int amount = std::clamp(n, 1, kMaxCount);
        // A seed with a diamond price is paid in diamonds: 3 each times 4 is 12. Without one the
        // product is 0 and the gold price is charged.
        const int diamonds = totalOf(seed->get_diamond(), amount);
        VirtualCurrencyManager* manager = VirtualCurrencyManager::getInstance();
        const bool paid = diamonds >= 1 ? manager->costDiamond(diamonds)
                                        : manager->costGold(totalOf(seed->get_coin(), amount));
        // A refused payment ends here, before any seed is recorded, and leaves the count and the
        // panel as they were.
        if (!paid) return;
        // Comes before showSeedInfo, which reads the owned count from the same manager.
        SeedInfoManager::getInstance()->syncSeedCountByID(seed->get_id(), amount);
        showSeedInfo(seed);
        showGetAnimation(seed, amount);
    }
}

void ShopLayer::SeedPurchaseLayer::showSeedInfo(SeedInfo* seed) {
    if (!seed) return;
    // Built on first use and then kept as a child; if the layout fails to load, the pointer stays
    // null and the next call tries again.
    if (!_infoPanel) {
        engine::Node* info = engine::LayoutReader::load(kInfoLayoutFile);
        if (!info) return;
        _infoTimeline = engine::LayoutReader::loadTimeline(kInfoLayoutFile);
        if (_infoTimeline) info->runAction(_infoTimeline);
        // Hidden at first so that the visibility test at the end plays "in" for a new panel; while
        // the panel is shown, later seeds only change its texts.
        info->setVisible(false);
        addChild(info, kInfoZOrder);
        _infoPanel = info;
    }
    if (auto* name = StudioLayer::findViewByName<engine::TextWidget*>(_infoPanel, "name_0"))
        name->setString(seed->get_name());
    if (auto* count = StudioLayer::findViewByName<engine::TextWidget*>(_infoPanel, "count_0"))
        count->setString(std::to_string(SeedInfoManager::getInstance()->getSeedCount(seed->get_id())));
    if (auto* intro = StudioLayer::findViewByName<engine::TextWidget*>(_infoPanel, "intro_0"))
        intro->setString(seed->get_description());
    if (!_infoPanel->isVisible()) {
        _infoPanel->setVisible(true);
        if (_infoTimeline) _infoTimeline->play("in", false);
    }
}

void ShopLayer::SeedPurchaseLayer::showGetAnimation(SeedInfo* seed, int count) {
    if (!seed) return;
    AmountPopup::Options options;
    // The seed icon takes this seed's picture; the other two are hidden so that they do not show
    // beside it.
    options.hidden = {AmountPopup::kGoldIcon, AmountPopup::kExpIcon};
    options.icon = AmountPopup::kSeedIcon;
    options.picture = seedPicture(seed->get_id());
    options.zOrder = kAmountZOrder;
    options.fitToVisibleSize = true;
    AmountPopup::show(count, options);
}

void ShopLayer::SeedPurchaseLayer::onButtonClick(engine::Ref* sender, int type) {
    if (type != engine::kTouchEnded || !_pageView) return;
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button) return;
    const int current = _pageView->currentPageIndex();
    const int count = static_cast<int>(_pageView->pageCount());
    if (button->name() == "btn_back") {
        _pageView->scrollToPage(std::max(current - 1, 0));
    } else if (button->name() == "btn_next" && count > 0) {
        // On the last page it scrolls to where it is: with 3 pages, 2 stays 2. The count test
        // keeps an empty view from being sent to index -1.
        _pageView->scrollToPage(current + 1 < count ? current + 1 : count - 1);
    }
}

void ShopLayer::SeedPurchaseLayer::onPageViewTurned(engine::Ref* /*sender*/, int /*event*/) {
    if (!_pageView) return;
    const int current = _pageView->currentPageIndex();
    // With 3 pages the back arrow is hidden on page 0 and the next arrow on page 2; a single page
    // hides both.
    const int last = static_cast<int>(_pageView->pageCount()) - 1;
    if (engine::Node* back = StudioLayer::findViewByName<engine::Node*>(_rootNode, "btn_back"))
        back->setVisible(current != 0);
    if (engine::Node* next = StudioLayer::findViewByName<engine::Node*>(_rootNode, "btn_next"))
        next->setVisible(current != last);
}

void ShopLayer::SeedPurchaseLayer::closeContainer() {
    // Plays the animation and no more: the page is removed along with the store, whose close calls
    // this.
    if (_timeline) _timeline->play("out", false);
}

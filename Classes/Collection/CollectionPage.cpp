/*
 * Builds the handbook's tabs and pages and drives it from opening to its closing animation. No
 * entries are loaded in init; onEnter calls changeCollectionType, which fetches them and lets
 * doLayout rebuild the page view. A finished turn ends in settleOn, which fills the neighbouring
 * pages, empties those two away and updates the arrows and the page number. When a detail page
 * closes or an outfit is deleted, _entries is fetched again, doLayout runs and backToCurrentPage
 * restores the position. _currentPage counts from 1, page view indexes from 0.
 */
#include "Collection/CollectionPage.h"

#include <algorithm>
#include <cstdlib>

#include "Collection/CollectionDataManager.h"
#include "Collection/CollectionItemPage.h"
#include "Collection/TabBoxes.h"
#include "DressUp/CustomSuitDelegateManager.h"
#include "DressUp/DressDataManager.h"
#include "DressUp/DressUtils.h"
#include "MetaScreens/MessageAlertView.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/ui/PagePanel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WidgetKinds.h"

namespace {

// Ties a tab's type to the name of its check box. boxOf and onCheckBoxClick both read the table
// below, so a new tab needs a row there as well as a box in the layout.
struct Tab {
    CollectionType type;
    const char* box;
};
const Tab kTabs[] = {{COLLECTION_FLOWER, "btn_flower"},
                     {COLLECTION_SUIT, "btn_suit"},
                     {COLLECTION_GIRL, "btn_girl"},
                     {COLLECTION_SCENE, "btn_scene"},
                     {COLLECTION_CUSTOM_SUIT, "btn_mylooks"}};

const char* const kTabSound = "sound/ui/bt_common.mp3";
const char* const kArrowSound = "sound/ui/bt_folder.mp3";
const char* const kCloseSound = "sound/ui/button_previous.mp3";
const char* const kCloseAdPlacement = "closeBook";
constexpr int kModelZOrder = 2147483647;

bool chinese() { return SingleTon<vimbaFramework::Localization>::getInstance()->getLanguageCode() == "zh"; }

const char* boxOf(CollectionType type) {
    for (const Tab& tab : kTabs)
        if (tab.type == type) return tab.box;
    return "";
}

// rand() % 9 gives 0 to 8, so the names run from "animation2" to "animation10"; a roll of 13 gives
// 4 + 2 = 6, hence "animation6".
std::string oneShotName() { return "animation" + std::to_string(std::rand() % 9 + 2); }

// One beat lasts two seconds, one growing to 1.3 and one shrinking to 1.0, so each round ends at
// the scale where the next begins.
engine::Action* pulse() {
    return engine::act::forever(
        engine::act::sequence({engine::act::scaleTo(1.0f, 1.3f), engine::act::scaleTo(1.0f, 1.0f)}));
}

void playEffect(const char* path) { TQAudioUtil::getInstance()->playEffect(path, false); }

} // namespace

// Returns null for a null parent as well as for a failed build, so the result needs a check before
// use.
CollectionPage* CollectionPage::showCollectionPage(engine::Node* parent, CollectionType type, int zOrder,
                                                   Callback closeCallback) {
    CollectionPage* page = create(type, std::move(closeCallback));
    if (!page) return nullptr;
    if (!parent) {
        engine::log("CollectionPage::showCollectionPage no parent for tab %d", static_cast<int>(type));
        return nullptr;
    }
    parent->addChild(page, zOrder);
    return page;
}

CollectionPage* CollectionPage::create(CollectionType type, Callback closeCallback) {
    return engine::initCreated(new CollectionPage(), type, std::move(closeCallback));
}

CollectionPage::~CollectionPage() = default;

bool CollectionPage::init(CollectionType type, Callback closeCallback) {
    if (!initWithCSBFile(kLayoutFile)) return false;
    _type = type;
    _closeCallback = std::move(closeCallback);
    setName(kNodeName);
    // The layout may lack the page view; the pointer is then null, which is why the methods using
    // it test it first.
    _pageView = findViewByName<engine::PagePanel*>(_rootNode, "PageView_1");
    if (_pageView)
        _pageView->setTurnCallback(
            [this](engine::Ref* sender, int event) { onPageViewTurned(sender, event); });
    CollectionDataManager::getInstance()->clearCachedData(static_cast<CollectionType>(0));
    return true;
}

void CollectionPage::onEnter() {
    StudioLayer::onEnter();
    // Entering again starts over on page 1 of the tab in _type, because changeCollectionType
    // resets _currentPage.
    changeCollectionType(_type);
    TQAdsManager::getInstance()->showBannerAds();
}

void CollectionPage::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // _tabName must name the box of _type before the first tap, because TabBoxes::choose compares
    // the tapped box with it to tell a new tab from the one on show.
    _tabName = boxOf(_type);
    if (auto* box = findViewByName<engine::CheckBox*>(_rootNode, _tabName)) box->setSelected(true);
    auto* back = findViewByName<engine::Node*>(_rootNode, "btn_back");
    auto* next = findViewByName<engine::Node*>(_rootNode, "btn_next");
    if (back) {
        back->setVisible(_pageView && _pageView->currentPageIndex() != 0);
        back->runAction(pulse());
    }
    if (next) next->runAction(pulse());
    if (_timeline) _timeline->play("in", false);
}

void CollectionPage::onExit() {
    StudioLayer::onExit();
    TQAdsManager::getInstance()->hideBannerAds();
}

// The order matters: doLayout divides the number of entries by _entriesPerPage and fills pages
// from _entries, so both must belong to the new type before it runs. Resetting _currentPage keeps
// the old tab's position from carrying over.
void CollectionPage::changeCollectionType(CollectionType type) {
    _type = type;
    _entriesPerPage = type == COLLECTION_CUSTOM_SUIT ? 1 : 4;
    // The flower tab hides the collected total; its entries carry their own counts instead, set in
    // initPageItem.
    for (const char* name : {"Text_1", "number"})
        if (engine::Node* node = findViewByName<engine::Node*>(_rootNode, name))
            node->setVisible(type != COLLECTION_FLOWER);
    _currentPage = 1;
    _entries = CollectionDataManager::getInstance()->getCollectionDataByType(type);
    // Deleting and wearing need a saved outfit on show, so both buttons are hidden on the other
    // tabs and when nothing is saved.
    for (const char* name : {"btn_delete", "btn_looks"})
        if (engine::Node* node = findViewByName<engine::Node*>(_rootNode, name))
            node->setVisible(type == COLLECTION_CUSTOM_SUIT && !_entries.empty());
    doLayout();
}

engine::Panel* CollectionPage::createPage() {
    return engine::Panel::create(_pageView ? _pageView->contentSize() : engine::Size());
}

void CollectionPage::fillPage(int index, engine::Panel* page) {
    if (_type == COLLECTION_CUSTOM_SUIT)
        initPageItemCustomSuit(index, page);
    else
        initPageItem(index, page);
}

// The page count rounds up: 9 entries at 4 a page give (9 + 3) / 4 = 3 pages, 8 give 2 and none
// gives 0. At most two pages are built here; settleOn appends later ones as the player moves on.
// _currentPage is left alone, so a caller that was further along follows up with
// backToCurrentPage.
void CollectionPage::doLayout() {
    const int count = static_cast<int>(_entries.size());
    _pageCount = (count + _entriesPerPage - 1) / _entriesPerPage;
    if (_pageView) {
        _pageView->removeAllPages();
        for (int p = 0; p < std::min(_pageCount, 2); ++p) {
            engine::Panel* page = createPage();
            fillPage(p, page);
            _pageView->addPage(page);
        }
    }
    updateUI();
}

// Page index 2 starts at entry 2 * 4 = 8; with 9 entries it gets just that one, as index 9 ends
// the loop. An entry whose layout fails to load or has no button is skipped and leaves its place
// blank. Only the button goes onto the page, not the tree it was loaded in.
void CollectionPage::initPageItem(int pageIndex, engine::Panel* page) {
    const engine::Size size = page->contentSize();
    const float w = size.width, h = size.height;
    for (int i = 0; i < 4; ++i) {
        const int index = pageIndex * 4 + i;
        if (index < 0 || index >= static_cast<int>(_entries.size())) break;
        CollectionInfo* entry = _entries[static_cast<std::size_t>(index)];
        engine::Node* tree = VXHelper::getInstance()->loadCSB(kEntryFile);
        if (!tree) continue;
        if (engine::Node* label = findViewByName<engine::Node*>(tree, "text"))
            label->setVisible(entry->getType() == COLLECTION_FLOWER);
        if (entry->getType() == COLLECTION_FLOWER)
            if (auto* count = findViewByName<engine::TextWidget*>(tree, "count"))
                count->setString(std::to_string(entry->getCollectedNumber()));
        // A suit has three looks: "complete" when owned, "unfinished" when partly collected, and
        // neither mark when nothing of it is collected yet.
        if (entry->getType() == COLLECTION_SUIT) {
            engine::Node* complete = findViewByName<engine::Node*>(tree, "complete");
            engine::Node* unfinished = findViewByName<engine::Node*>(tree, "unfinished");
            if (complete) complete->setVisible(entry->getIsOwend());
            if (unfinished) unfinished->setVisible(!entry->getIsOwend() && entry->getCollectedNumber() > 0);
        }
        auto* button = findViewByName<engine::Button*>(tree, "Button");
        if (auto* title = findViewByName<engine::TextWidget*>(tree, "title"))
            title->setString(entry->getName());
        tree->setColor(entry->getColor());
        if (!button) continue;
        button->setNormalPicture(entry->getIconPath());
        button->setPressedPicture(entry->getIconPath());
        button->setClickCallback([this](engine::Ref* sender) { onCollectionItemClicked(sender); });
        // The tag carries the entry's index to onCollectionItemClicked: entry 5 gets 5 + 222 =
        // 227, and the click subtracts the base again.
        button->setTag(index + kEntryTagBase);
        button->setPropagateTouches(true); // a swipe that starts on an entry turns the page
        // The button leaves its tree, so it takes the entry's tint itself.
        button->setColor(entry->getColor());
        // Removal drops the tree's reference to the button, so this one keeps it alive until
        // addChild hands it to the page.
        engine::RefPtr<engine::Button> keep(button);
        button->removeFromParent(false);
        // i % 2 picks the column and i / 2 the row: on a page of 400 by 600, i = 3 lands at x =
        // 100 + 200 = 300 and y = 450 - 300 = 150.
        button->setPosition(engine::Vec2(w / 4 + (w / 2) * (i % 2), 0.75f * h - (h / 2) * (i / 2)));
        page->addChild(button);
    }
}

// One outfit fills a page, so the page index is the entry index too. The name label and the model
// are built independently: if one cannot be loaded, the other still appears.
void CollectionPage::initPageItemCustomSuit(int pageIndex, engine::Panel* page) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(_entries.size())) return;
    CollectionInfo* entry = _entries[static_cast<std::size_t>(pageIndex)];
    const engine::Size size = page->contentSize();
    if (engine::Node* label = VXHelper::getInstance()->loadCSB(kOutfitNameFile)) {
        auto* name = findViewByName<engine::TextWidget*>(label, "name");
        if (name) name->setString(entry->getName());
        label->setPosition(
            engine::Vec2(size.width / 2, size.height - (name ? name->contentSize().height : 0)));
        page->addChild(label);
    }
    if (engine::SkeletonModel* model = createCustomSuitGirl(static_cast<long>(entry->getID()))) {
        model->setPosition(engine::Vec2(size.width / 2, 80));
        page->addChild(model, kModelZOrder);
    }
}

engine::SkeletonModel* CollectionPage::createCustomSuitGirl(long id) {
    // Unused textures are dropped before the new model brings in its own, so that the two sets
    // need not share memory.
    engine::TextureCache::instance().removeUnused();
    engine::SkeletonModel* model = DressUtils::createModel(0.6f);
    if (!model) return nullptr;
    model->setAnimation(kOneShotTrack, oneShotName(), false);
    // The listener holds the model by plain pointer; a counted reference stored inside the model
    // itself could keep it alive for good.
    engine::SkeletonModel* self = model;
    model->setCompleteListener(
        [this, self](int track, int loops) { onSpineAnimationEnd(track, loops, self); });
    DressUtils::dressModel(model, DressDataManager::getInstance()->getDressDataByID(id));
    return model;
}

// Alternates two animations: when the one-shot ends, the idle animation loops, and on its third
// completed loop a newly rolled one-shot starts. Loops 1 and 2 change nothing. The two run on
// different tracks, so the tracks are cleared first; setting one would not replace the other.
void CollectionPage::onSpineAnimationEnd(int trackIndex, int loopCount, engine::SkeletonModel* model) {
    if (!model) return;
    if (trackIndex == kOneShotTrack) {
        model->clearTracks();
        model->setAnimation(kIdleTrack, DressUtils::kIdleAnimation, true);
    } else if (trackIndex == kIdleTrack && loopCount == kIdleLoops) {
        model->clearTracks();
        model->setAnimation(kOneShotTrack, oneShotName(), false);
    }
}

// Saved outfits show a bare total such as "7", while the other types show owned against total,
// such as "3/12".
void CollectionPage::updateUI() {
    const bool zh = chinese();
    CollectionDataManager* data = CollectionDataManager::getInstance();
    const int total = data->getCollectionTotalCount(_type);
    const int owned = data->getUnlockedCollectionCount();
    auto* label = findViewByName<engine::TextWidget*>(_rootNode, "Text_1");
    auto* number = findViewByName<engine::TextWidget*>(_rootNode, "number");
    if (_type == COLLECTION_CUSTOM_SUIT) {
        if (label) label->setString(zh ? "已保存：" : "Saved: ");
        if (number) number->setString(std::to_string(total));
    } else {
        if (label) label->setString(zh ? "已收集：" : "Collected: ");
        if (number) number->setString(std::to_string(owned) + "/" + std::to_string(total));
    }
    updatePageNumber();
}

void CollectionPage::updatePageNumber() {
    auto* page = findViewByName<engine::TextWidget*>(_rootNode, "page");
    if (!page) return;
    page->setString(std::to_string(_currentPage) + "/" + std::to_string(_pageCount));
    // An empty tab would read "1/0", so the number is hidden there.
    page->setVisible(_pageCount >= 1);
}

// Has to round the same way as doLayout, or the next arrow and the page number would disagree
// about the last page. Nine entries give 3 pages, but 9 on the saved outfit tab.
int CollectionPage::pagesForTurns() const {
    const int count = static_cast<int>(_entries.size());
    return _type == COLLECTION_CUSTOM_SUIT ? count : (count + 3) / 4;
}

// Takes the 0-based index of the page now on show. With 5 pages and k = 2, pages 0 and 4 are
// emptied, pages 1 and 3 are filled if empty, and the number reads "3/5". Page k itself is not
// filled here: it was filled earlier as a neighbour, by doLayout or by backToCurrentPage.
void CollectionPage::settleOn(int k) {
    if (!_pageView) return;
    const int n = pagesForTurns();
    auto pageAt = [this](int index) -> engine::Panel* {
        if (index < 0 || index >= static_cast<int>(_pageView->pageCount())) return nullptr;
        return _pageView->pages().at(static_cast<std::size_t>(index));
    };
    // Distant pages lose their children but stay in the page view, so the indexes of the others do
    // not shift. Having no children is what marks a page as due for filling.
    for (int far : {k - 2, k + 2})
        if (engine::Panel* page = pageAt(far)) page->removeAllChildren();
    if (engine::Panel* before = pageAt(k - 1))
        if (before->children().empty()) fillPage(k - 1, before);
    if (k + 1 < n) {
        engine::Panel* after = pageAt(k + 1);
        if (!after) {
            after = createPage();
            // addPage appends, and the new page gets index k + 1 because page k exists and page k
            // + 1 does not.
            _pageView->addPage(after);
        }
        if (after->children().empty()) fillPage(k + 1, after);
    }
    _currentPage = k + 1;
    // Both arrows accept touches again here, since onButtonClick switches the tapped one off until
    // the turn has settled.
    if (auto* back = findViewByName<engine::Widget*>(_rootNode, "btn_back")) {
        back->setVisible(_currentPage != 1);
        back->setTouchEnabled(true);
    }
    if (auto* next = findViewByName<engine::Widget*>(_rootNode, "btn_next")) {
        next->setVisible(_currentPage != n);
        next->setTouchEnabled(true);
    }
    updatePageNumber();
}

void CollectionPage::onPageViewTurned(engine::Ref*, int) {
    if (_pageView) settleOn(_pageView->currentPageIndex());
}

// doLayout leaves at most two pages, so returning to page 4 (index 3) first appends blank ones
// until that index exists. The target is filled before it is shown, and settleOn then takes care
// of its neighbours. The clamp covers a list that has become shorter.
void CollectionPage::backToCurrentPage() {
    if (!_pageView || _pageCount < 1) return;
    const int index = std::clamp(_currentPage - 1, 0, _pageCount - 1);
    while (static_cast<int>(_pageView->pageCount()) <= index) _pageView->addPage(createPage());
    engine::Panel* page = _pageView->pages().at(static_cast<std::size_t>(index));
    if (page->children().empty()) fillPage(index, page);
    _pageView->setCurrentPageIndex(index);
    settleOn(index);
}

void CollectionPage::onButtonClick(engine::Ref* sender, int type) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    // Once closing has begun, no button may act on a page that is about to be removed.
    if (type != 2 || !button || _closing) return;
    const std::string name = button->name();
    const int k = _pageView ? _pageView->currentPageIndex() : 0;
    if (name == "btn_back" && _pageView) {
        playEffect(kArrowSound);
        // Keeps a second tap from starting another scroll while this one is still running.
        button->setTouchEnabled(false);
        const int target = std::max(0, k - 1);
        _pageView->scrollToPage(target);
        if (target == k) settleOn(k); // already there: no turn will be reported
    } else if (name == "btn_next" && _pageView) {
        playEffect(kArrowSound);
        button->setTouchEnabled(false);
        // Limited by the pages that exist, not by the full count; settleOn keeps one page ahead
        // ready. On the last page, target equals k and settleOn is called directly to switch the
        // arrow back on.
        const int target = k + 1 < static_cast<int>(_pageView->pageCount()) ? k + 1 : k;
        _pageView->scrollToPage(target);
        if (target == k) settleOn(k);
    } else if (name == "btn_delete") {
        deleteShownOutfit();
    } else if (name == "btn_looks") {
        wearShownOutfit();
    } else if (name == "btn_close") {
        playEffect(kCloseSound);
        closeCollectionPage();
    }
}

void CollectionPage::onCollectionItemClicked(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int index = node->tag() - kEntryTagBase;
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    CollectionInfo* entry = _entries[static_cast<std::size_t>(index)];
    // The callback shares ownership of the handbook, which therefore outlives the detail page's
    // use of it. On closing, the entries are fetched again because a suit may have been bought
    // meanwhile.
    engine::RefPtr<CollectionPage> self(this);
    CollectionItemPage::showCollectionItemPage(
        this, entry->getType(), static_cast<long>(entry->getID()),
        [self] {
            self->_entries = CollectionDataManager::getInstance()->getCollectionDataByType(self->_type);
            self->doLayout();
            self->backToCurrentPage();
        },
        100, false);
}

void CollectionPage::deleteShownOutfit() {
    if (_type != COLLECTION_CUSTOM_SUIT || _entries.empty()) return;
    const std::size_t index =
        static_cast<std::size_t>(std::clamp(_currentPage - 1, 0, static_cast<int>(_entries.size()) - 1));
    // The id is read before the question appears, so the outfit deleted is the one that was on
    // show when the button was tapped.
    const long id = static_cast<long>(_entries[index]->getID());
    engine::RefPtr<CollectionPage> self(this);
    MessageAlertView::show(
        chinese() ? "确定删除此套穿搭吗？" : "Confirm to remove this outfit",
        [self, id](MessageAlertView::EventType event) {
            if (event != MessageAlertView::EVENT_CONFIRM) return;
            CollectionPage* page = self.get();
            DressDataManager::getInstance()->deleteCustomSuit(id);
            CollectionDataManager* data = CollectionDataManager::getInstance();
            // The cache is cleared before the fetch, so that the new list no longer comes from
            // data cached before the deletion.
            data->clearCachedData(page->_type);
            page->_entries = data->getCollectionDataByType(page->_type);
            page->doLayout();
            const bool left = !page->_entries.empty();
            if (left) {
                // Deleting the third of three outfits leaves two, so page 3 becomes page 2;
                // deleting the first stays on page 1 and shows the next outfit.
                page->_currentPage = std::min(page->_currentPage, static_cast<int>(page->_entries.size()));
                page->backToCurrentPage();
            }
            for (const char* name : {"btn_delete", "btn_looks"})
                if (engine::Node* node = page->findViewByName<engine::Node*>(page->_rootNode, name))
                    node->setVisible(left);
        });
}

// Only announces the id of the outfit on show; what happens to it is up to the listeners, and the
// handbook does not close itself here.
void CollectionPage::wearShownOutfit() {
    if (_type != COLLECTION_CUSTOM_SUIT || _entries.empty()) return;
    const std::size_t index =
        static_cast<std::size_t>(std::clamp(_currentPage - 1, 0, static_cast<int>(_entries.size()) - 1));
    const long id = static_cast<long>(_entries[index]->getID());
    engine::RefPtr<CollectionPage> keep(this); // a listener may take the handbook away
    SingleTon<CustomSuitDelegateManager>::getInstance()->dispatchDelegateEvent(
        &CustomSuitDelegate::onCustomSuitChooseAction, id);
}

void CollectionPage::closeCollectionPage() {
    if (_closing) return;
    // Set before the animation starts, so a second call returns at once and finish is not
    // scheduled twice.
    _closing = true;
    auto finish = [this] {
        engine::RefPtr<CollectionPage> self(this); // removal below drops the parent's hold
        // Clearing the timeline's callback may destroy this very lambda with its captures, so the
        // steps after it use local variables.
        CollectionPage* page = this;
        if (page->_timeline) page->_timeline->clearLastFrameCallback();
        Callback callback = page->_closeCallback;
        page->removeFromParent();
        // The opener hears of the closing after the page has left its parent; the full-screen ad
        // follows only when there was a callback.
        if (callback) {
            callback();
            TQAdsManager::getInstance()->showFullAds(kCloseAdPlacement);
        }
    };
    if (_timeline && _timeline->hasAnimation("out")) {
        _timeline->setLastFrameCallback(finish);
        _timeline->play("out", false);
    } else {
        finish();
    }
}

void CollectionPage::onCheckBoxClick(engine::Ref* sender, int type) {
    auto* box = dynamic_cast<engine::CheckBox*>(sender);
    if (!box) return;
    std::vector<const char*> boxes;
    for (const Tab& tab : kTabs) boxes.push_back(tab.box);
    // choose has already stored the new name in _tabName when it returns true, and the loop below
    // relies on that. A tap on the current tab ends here, without a sound or a rebuild.
    if (!TabBoxes::choose(_rootNode, box, type, boxes, _tabName)) return;
    playEffect(kTabSound);
    for (const Tab& tab : kTabs)
        if (_tabName == tab.box) changeCollectionType(tab.type);
}

/*
 * Shows equally sized pages side by side in a horizontal scroll panel and settles on one page at a
 * time. The page list and the current index determine the layout: page i sits i view widths along
 * the inner container, which is shifted left by the current index times the view width. Adding or
 * removing pages adjusts the index and then lays everything out again. A released drag picks a
 * target page and scrolls to it, and the page-turned event follows when that scroll finishes.
 */
#include "engine/ui/PagePanel.h"

#include <algorithm>

namespace engine {

PagePanel* PagePanel::create() { return engine::initCreated(new PagePanel()); }

PagePanel* PagePanel::create(Size viewSize) {
    PagePanel* p = create();
    if (p) p->setContentSize(viewSize);
    return p;
}

bool PagePanel::init() {
    if (!ScrollPanel::init()) return false;
    setDirection(Direction::Horizontal);
    setBounceEnabled(true);
    return true;
}

// Gives 0 for an empty list, so the current index is 0 rather than -1 when there are no pages.
int PagePanel::clampIndex(int index) const {
    if (pages_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(pages_.size()) - 1);
}

Panel* PagePanel::pageAt(long index) const {
    if (index < 0 || index >= static_cast<long>(pages_.size())) return nullptr;
    return pages_[static_cast<std::size_t>(index)];
}

void PagePanel::addPage(Panel* page) { insertPage(page, static_cast<int>(pages_.size())); }

void PagePanel::insertPage(Panel* page, int index) {
    // Null and pages already in the list are ignored, so a page appears at most once and cannot be
    // moved by inserting it again.
    if (!page || pages_.contains(page)) return;
    index = std::clamp(index, 0, static_cast<int>(pages_.size()));
    pages_.insert(static_cast<std::size_t>(index), page);
    if (page->parent()) page->removeFromParent(false);
    innerContainer()->addChild(page);
    // Keeps the same page in view when one is inserted at or before it: with current_ 1, inserting
    // at 0 makes it 2. The very first page leaves current_ at 0.
    if (index <= current_ && pages_.size() > 1) ++current_;
    layoutAfterPageChange();
}

void PagePanel::removePage(Panel* page) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i] == page) {
            removePageAt(static_cast<int>(i));
            return;
        }
    }
}

void PagePanel::removePageAt(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return;
    // Holds a reference across the erase, since the page is still needed for removeChild
    // afterwards.
    RefPtr<Panel> page(pages_[static_cast<std::size_t>(index)]);
    pages_.eraseAt(static_cast<std::size_t>(index));
    innerContainer()->removeChild(page.get(), true);
    // Removing an earlier page shifts the current one down by one. If the current page itself
    // goes, its successor takes over, or the new last page through the clamp.
    if (index < current_) --current_;
    current_ = clampIndex(current_);
    layoutAfterPageChange();
}

void PagePanel::layoutAfterPageChange() {
    if (!turnPending_ || !isAutoScrolling()) {
        layoutPages();
        return;
    }
    // A turn under way was aimed at where its page used to be: the view stays
    // where the scroll had got to and scrolls on to the page's new place.
    const Vec2 reached = innerPosition();
    stopAutoScroll();
    layoutPages();
    // layoutPages has just snapped the container to the current page, so the saved position must
    // be restored before scrolling on.
    innerContainer()->setPosition(reached);
    scrollToPage(current_);
}

void PagePanel::removeAllPages() {
    stopAutoScroll();
    turnPending_ = false;
    // The loop runs over a copy, so pages_ can already be empty while the children are being
    // removed.
    RefVector<Panel> old = pages_;
    pages_.clear();
    for (Panel* page : old) innerContainer()->removeChild(page, true);
    current_ = 0;
    layoutPages();
}

void PagePanel::removeAllChildren(bool cleanup) {
    removeAllPages();
    ScrollPanel::removeAllChildren(cleanup);
}

void PagePanel::setContentSize(Size size) {
    ScrollPanel::setContentSize(size);
    layoutPages();
}

void PagePanel::layoutPages() {
    Panel* inner = innerContainer();
    if (!inner) return;
    const Size view = contentSize();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Panel* page = pages_[i];
        page->setContentSize(view);
        const Vec2 a = page->ignoresAnchorForPosition() ? Vec2(0, 0) : page->anchorPoint();
        // The anchor offset puts the page's lower left corner at i view widths: for width 400,
        // page 2 with anchor x 0.5 is placed at x 1000.
        page->setPosition(Vec2(view.width * static_cast<float>(i) + a.x * view.width, a.y * view.height));
    }
    // An empty panel still gets an inner container one view wide.
    inner->setContentSize(
        Size(view.width * static_cast<float>(std::max<std::size_t>(1, pages_.size())), view.height));
    inner->setPosition(Vec2(-view.width * static_cast<float>(current_), 0));
}

// Jumps without animation; with turnPending_ cleared, no page-turned event is left waiting.
void PagePanel::setCurrentPageIndex(int index) {
    stopAutoScroll();
    turnPending_ = false;
    current_ = clampIndex(index);
    layoutPages();
}

void PagePanel::scrollToPage(int index, float seconds) {
    // The index changes when the turn starts, not when it ends, so a page change midway already
    // works with the target page.
    current_ = clampIndex(index);
    turnPending_ = true;
    startAutoScroll(Vec2(-contentSize().width * static_cast<float>(current_), 0), seconds, true);
}

float PagePanel::effectiveTurnThreshold() const {
    return threshold_ > 0 ? threshold_ : contentSize().width * 0.5f;
}

// For width 400, current page 1 and the default threshold of 200, a release at x -620 gives offset
// -220 and turns to page 2. A smaller pull scrolls back to page 1. Targets past either end are
// clamped by scrollToPage.
void PagePanel::onDragReleased() {
    const float settled = -contentSize().width * static_cast<float>(current_);
    const float offset = innerPosition().x - settled; // > 0: pulled towards the previous page
    const float threshold = effectiveTurnThreshold();
    int target = current_;
    if (offset <= -threshold)
        target = current_ + 1;
    else if (offset >= threshold)
        target = current_ - 1;
    scrollToPage(target);
}

void PagePanel::onAutoScrollFinished(bool wasBounce) {
    ScrollPanel::onAutoScrollFinished(wasBounce);
    if (!turnPending_) return;
    // Cleared before the callback runs, so a handler can start another turn without its flag being
    // wiped. The callback is copied so that the handler may replace turned_ while running.
    turnPending_ = false;
    if (turned_) {
        WidgetEventCallback callback = turned_;
        callback(this, kPageTurned);
    }
}

} // namespace engine

// A page view: horizontal pages of the view's size, turned by a drag that
// passes the turn threshold or by code. The turned event (0) fires each time
// the view settles on a page after a drag or a scroll to a page; jumping to a
// page fires nothing.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ScrollPanel.h"

namespace engine {

class PagePanel : public ScrollPanel {
public:
    enum Event { kPageTurned = 0 };
    static constexpr float kTurnSeconds = 0.3f;

    static PagePanel* create();
    static PagePanel* create(Size viewSize);
    bool init() override;

    // A page takes the view's size. Null pages are ignored.
    void addPage(Panel* page);
    void insertPage(Panel* page, int index);
    void removePage(Panel* page);
    void removePageAt(int index);
    // The first page added afterwards is the page on show.
    void removeAllPages();
    std::size_t pageCount() const { return pages_.size(); }
    // Null outside 0..count-1.
    Panel* pageAt(long index) const;
    const RefVector<Panel>& pages() const { return pages_; }

    int currentPageIndex() const { return current_; }
    // Shows the page at once; no event.
    void setCurrentPageIndex(int index);
    // Scrolls to the page (clamped) and fires the turned event on arrival.
    void scrollToPage(int index, float seconds = kTurnSeconds);

    // How far a drag must pull before it turns the page; 0 means half the width.
    float turnThreshold() const { return threshold_; }
    void setTurnThreshold(float threshold) { threshold_ = threshold; }
    float effectiveTurnThreshold() const;

    void setTurnCallback(WidgetEventCallback callback) { turned_ = std::move(callback); }

    void setContentSize(Size size) override;
    // Removes the pages too.
    void removeAllChildren(bool cleanup = true) override;

protected:
    PagePanel() = default;
    void onDragReleased() override;
    void onAutoScrollFinished(bool wasBounce) override;

private:
    void layoutPages();
    // Lays the pages out again after one came or went, re-aiming a turn under way.
    void layoutAfterPageChange();
    int clampIndex(int index) const;
    RefVector<Panel> pages_;
    int current_ = 0;
    float threshold_ = 0;
    bool turnPending_ = false;
    WidgetEventCallback turned_;
};

} // namespace engine

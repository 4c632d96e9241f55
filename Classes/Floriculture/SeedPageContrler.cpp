/*
 * Keeps a grid of SeedNode items in step with the seed catalogue and decides what a touch on it
 * means. A touch starts undecided in touchBegin; touchMove adds up the distance and, past the
 * threshold, settles once on scrolling or lifting; touchEnd or touchCancel then closes it.
 * _touchedItem, _moveDistance and _dragOut carry that state between the calls. Item callbacks may
 * change the tray, so the handlers hold references to the tray and the item while they run.
 */
#include "Floriculture/SeedPageContrler.h"

#include <cmath>

#include "Floriculture/SeedNode.h"
#include "GameData/SeedInfoManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kOverlayZOrder = 2;
constexpr float kDegreesPerRadian = 57.29578f;
} // namespace

SeedPageContrler* SeedPageContrler::create(const engine::Size& viewSize) {
    return engine::initCreatedBy(new SeedPageContrler(), &SeedPageContrler::initWithSize, viewSize);
}

SeedPageContrler::~SeedPageContrler() = default;

bool SeedPageContrler::initWithSize(const engine::Size& size) {
    if (!GridView::initWithSize(size)) return false;
    _overlay = engine::Layer::create();
    _overlay->setContentSize(size);
    _overlay->setIgnoreAnchorForPosition(false);
    // Anchored by its top left corner at the view's top left, the overlay covers exactly the
    // view's area.
    _overlay->setAnchorPoint(engine::Vec2(0, 1));
    _overlay->setPosition(0, size.height);
    addChild(_overlay, kOverlayZOrder);
    for (SeedInfo* seed : SeedInfoManager::getInstance()->getAllSeedInfoOrderById()) {
        // create returns null for a seed with a count of 0, so such seeds get no item.
        if (SeedNode* item = SeedNode::create(static_cast<int>(seed->get_id()))) addGridChild(item);
    }
    setTouchEnabled(true);
    return true;
}

void SeedPageContrler::setTouchEnabled(bool enabled) {
    // Bound to the overlay above the items, so the tray hears touches first.
    bindTouchListener(enabled ? _overlay : nullptr);
}

// ---- items -----------------------------------------------------------------

SeedNode* SeedPageContrler::getItemNode(long index) const {
    // The cast relies on the grid holding nothing but SeedNode items, which the typed addGridChild
    // and insertItem keep up.
    return static_cast<SeedNode*>(GridView::getItemNode(index));
}

void SeedPageContrler::addGridChild(SeedNode* item) { GridView::addGridChild(item); }

void SeedPageContrler::insertItem(std::size_t index, SeedNode* item) {
    if (!item || _items.contains(item)) return;
    // The place in _items follows the seed ids, which refresh relies on. The child itself is
    // simply added, and the dirty mark asks for a new layout.
    _items.insert(index, item);
    _container->addChild(item);
    _layoutDirty = true;
}

void SeedPageContrler::removeItem(SeedNode* item) {
    if (!item || !_items.contains(item)) return;
    // The touched item is not retained: forget it before it can go.
    if (item == _touchedItem) {
        _touchedItem = nullptr;
        _dragOut = false;
    }
    GridView::removeItem(item);
}

// When the catalogue marked a change, every item is brought in line with the
// counts: a seed at 0 loses its item, a seed above 0 gets one in seed-id order
// and shows its count. The catalogue remembers only the last change, so
// looking at every seed keeps two changes between draws (a login bonus of two
// kinds) from hiding one of them.
void SeedPageContrler::refresh() {
    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    if (seeds->getDataDirtyId() <= 0) return;
    _layoutDirty = true;
    // Index of the next item not yet matched; both lists must run in rising id order. With items
    // 1, 3, 5 and counts 1:2, 2:1, 3:0, 5:4, item 1 is refreshed, 2 is inserted at index 1, 3 is
    // removed and 5 is refreshed, leaving 1, 2, 5.
    std::size_t position = 0;
    for (SeedInfo* seed : seeds->getAllSeedInfoOrderById()) {
        const int id = static_cast<int>(seed->get_id());
        // Items of seeds before this one that the catalogue no longer lists go.
        while (position < _items.size() && static_cast<SeedNode*>(_items[position])->getSeedId() < id) {
            removeItem(static_cast<SeedNode*>(_items[position]));
        }
        SeedNode* item = position < _items.size() ? static_cast<SeedNode*>(_items[position]) : nullptr;
        const bool owned = seed->get_seedcount() >= 1;
        if (item && item->getSeedId() == id) {
            if (owned) {
                item->refresh();
                ++position;
            } else {
                // position stays, because the following item moves into this place.
                removeItem(item);
            }
        } else if (owned) {
            if (SeedNode* created = SeedNode::create(id)) {
                insertItem(position, created);
                ++position;
            }
        }
    }
    while (position < _items.size()) removeItem(static_cast<SeedNode*>(_items[position]));
    seeds->cleanDirty();
}

// ---- touches ---------------------------------------------------------------

bool SeedPageContrler::isDragOut(engine::Vec2 delta) {
    // A straight vertical move counts as a lift, and the division below is kept from a zero
    // divisor.
    if (delta.x == 0) return true;
    // The absolute value treats up and down, left and right alike. A delta of (3, 4) gives about
    // 53 degrees and lifts; (4, 3) gives about 37 and scrolls.
    const float degrees = std::fabs(std::atan(delta.y / delta.x) * kDegreesPerRadian);
    return degrees > kDragOutAngle;
}

bool SeedPageContrler::touchBegin(engine::Touch* touch, engine::InputEvent*) {
    if (!isVisible() || !getViewRect().contains(touch->location())) return false;
    engine::RefPtr<SeedPageContrler> keep(this);
    stopAutoScroll();
    _touchedItem = static_cast<SeedNode*>(itemAt(touch->location()));
    _moveDistance = 0;
    _velocity = engine::Vec2(0, 0);
    _startPosition = _container->position();
    _dragOut = false;
    if (_touchedItem) {
        // The callback may remove the item. removeItem then clears _touchedItem, which is why it
        // is tested again before onTouchBegan.
        engine::RefPtr<SeedNode> item(_touchedItem);
        if (_itemTouched) _itemTouched(this, indexOfItem(_touchedItem) + 1);
        if (_touchedItem) _touchedItem->onTouchBegan(touch);
    }
    // Taken also between items, so a drag can start anywhere in the view.
    return true;
}

void SeedPageContrler::scrollBy(engine::Touch* touch) {
    if (getViewRect().contains(touch->location())) {
        handleMoveLogic(touch);
    } else {
        // A finger that leaves the view is treated as released, although the touch goes on.
        handleReleaseLogic(touch);
    }
}

void SeedPageContrler::touchMove(engine::Touch* touch, engine::InputEvent*) {
    engine::RefPtr<SeedPageContrler> keep(this);
    const engine::Vec2 delta = touch->delta();
    _velocity = _direction == HORIZONTAL ? engine::Vec2(delta.x, 0) : engine::Vec2(0, delta.y);
    // A touch that began between items has nothing to lift, so it scrolls from the first move
    // without waiting for the threshold.
    if (!_touchedItem) {
        scrollBy(touch);
        return;
    }
    engine::RefPtr<SeedNode> item(_touchedItem);
    if (_moveDistance > kDragThreshold) {
        if (_dragOut) {
            item->onTouchMoved(touch);
        } else {
            scrollBy(touch);
            // The move after the one that chose scrolling ends the item's press and forgets it.
            // Later moves take the branch without an item.
            item->onTouchCancelled(touch);
            _touchedItem = nullptr;
        }
        return;
    }
    // Moves of 4, 4 and 4 points add up to 12 and pass a threshold of 10 on the third; that third
    // delta alone decides between lifting and scrolling.
    _moveDistance += delta.length();
    if (_moveDistance > kDragThreshold) {
        _dragOut = isDragOut(delta);
        if (_dragOut) item->onTouchMoved(touch);
        scrollBy(touch);
    }
}

void SeedPageContrler::touchEnd(engine::Touch* touch, engine::InputEvent*) {
    engine::RefPtr<SeedPageContrler> keep(this);
    handleReleaseLogic(touch);
    _moveDistance = 0;
    if (SeedNode* touched = _touchedItem) {
        engine::RefPtr<SeedNode> item(touched);
        // Forgotten before the item hears of the end, since a drop can change the tray. The local
        // reference keeps the item alive for the call.
        _touchedItem = nullptr;
        item->onTouchEnded(touch);
    }
    startDeceleration();
}

// Unlike touchEnd, this starts no deceleration and cancels the item's touch, so a lifted seed is
// not dropped.
void SeedPageContrler::touchCancel(engine::Touch* touch, engine::InputEvent*) {
    engine::RefPtr<SeedPageContrler> keep(this);
    handleReleaseLogic(touch);
    if (SeedNode* touched = _touchedItem) {
        engine::RefPtr<SeedNode> item(touched);
        _touchedItem = nullptr;
        item->onTouchCancelled(touch);
    }
}

// ---- drawing ---------------------------------------------------------------

void SeedPageContrler::visit(engine::RenderContext& context, const engine::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // Runs before the grid draws, so the draw already uses the updated items. A hidden tray
    // returns earlier and leaves the change mark for its next visible draw.
    refresh();
    GridView::visit(context, parentToWorld);
}

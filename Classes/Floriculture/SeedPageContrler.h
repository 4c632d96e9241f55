// The garden's seed tray: a clipped, scrolling strip of the seeds the player
// owns, one SeedNode per seed with a count above 0 in seed-id order, built on
// the framework's grid view. A finger that travels more than 10 points either
// scrolls the tray (a flat move) or lifts the seed out over the garden (a move
// steeper than 45 degrees). Each draw brings the items in line with the seed
// counts when the seed catalogue marked a change.
#pragma once

#include <functional>

#include "VimbaFramework/LayerBase/View/GridView.h"

class SeedNode;

class SeedPageContrler : public GridView {
public:
    using ItemTouchedCallback = std::function<void(SeedPageContrler*, long)>;

    static constexpr float kDragOutAngle = 45.0f;

    static SeedPageContrler* create(const engine::Size& viewSize);
    ~SeedPageContrler() override;
    void visit(engine::RenderContext& context, const engine::AffineTransform& parentToWorld) override;

    bool initWithSize(const engine::Size& size) override;
    bool touchBegin(engine::Touch* touch, engine::InputEvent* event) override;
    void touchMove(engine::Touch* touch, engine::InputEvent* event) override;
    void touchEnd(engine::Touch* touch, engine::InputEvent* event) override;
    void touchCancel(engine::Touch* touch, engine::InputEvent* event) override;

    void setOnItemTouched(ItemTouchedCallback callback) { _itemTouched = std::move(callback); }
    // 1-based; null outside 1 to the item count.
    SeedNode* getItemNode(long index) const;
    void addGridChild(SeedNode* item);
    void removeItem(SeedNode* item);
    // Applies the seed catalogue's change mark (see the source).
    void refresh();
    // Removes the tray's listener; when true, adds a new one over the items.
    void setTouchEnabled(bool enabled);

    // Whether a move of that delta lifts the seed rather than scrolling.
    static bool isDragOut(engine::Vec2 delta);

    engine::Layer* getOverlay() const { return _overlay; }
    SeedNode* getTouchedItem() const { return _touchedItem; }
    bool isDraggingOut() const { return _dragOut; }
    engine::Vec2 getVelocity() const { return _velocity; }

protected:
    SeedPageContrler() = default;

private:
    void scrollBy(engine::Touch* touch);
    void insertItem(std::size_t index, SeedNode* item);

    SeedNode* _touchedItem = nullptr; // not retained: removeItem forgets it
    ItemTouchedCallback _itemTouched;
    engine::Layer* _overlay = nullptr;
    bool _dragOut = false;
};

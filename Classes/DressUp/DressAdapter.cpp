/*
 * Turns the owned items of one wardrobe category into icon nodes and hands them to the grid.
 * setDataType and refresh fill _components before they ask for nodes, because loadIconData builds
 * from that list. Item i of the grid is entry i - 1 of both _components and _datas, and the marks,
 * badges and taps depend on the two lists staying in step. Built nodes stay in _iconCache per
 * category until it is emptied, while the marked positions live apart in _chosenIndex.
 */
#include "DressUp/DressAdapter.h"

#include <algorithm>
#include <cstdio>

#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Files.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kFrameZOrder = -1;
constexpr float kPulseSeconds = 1.0f;
constexpr float kPulseScale = 1.2f;

// The format must take the text first and the long second. A result over 199 characters is cut to
// fit the buffer.
std::string formatted(const char* format, const std::string& text, long number) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, format, text.c_str(), number);
    return buffer;
}

void showMark(engine::Node* node, bool visible) {
    for (int tag : {DressAdapter::kFrameTag, DressAdapter::kSuitMarkTag})
        if (engine::Node* mark = node->childByTag(tag)) mark->setVisible(visible);
}

} // namespace

// The new adapter is autoreleased, so a caller that keeps it must retain it.
DressAdapter* DressAdapter::create(GridView* grid, const std::string& chooseFrameImage,
                                   const std::string& suitMarkImage) {
    auto* adapter = new DressAdapter(grid, chooseFrameImage, suitMarkImage);
    adapter->autorelease();
    return adapter;
}

DressAdapter::DressAdapter(GridView* grid, const std::string& chooseFrameImage,
                           const std::string& suitMarkImage)
    : Adapter(grid), _chooseFrameImage(chooseFrameImage), _suitMarkImage(suitMarkImage) {}

DressAdapter::~DressAdapter() = default;

// Nulls are dropped before the sort because the comparison reads the id through each pointer.
std::vector<SuitComponent*> DressAdapter::ownedItems(const std::string& type) {
    std::vector<SuitComponent*> items =
        SuitDataManager::getInstance()->getUnlockedComponentsByType(type.c_str());
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    std::stable_sort(items.begin(), items.end(),
                     [](SuitComponent* a, SuitComponent* b) { return a->get_id() < b->get_id(); });
    return items;
}

// `chosen` counts only on a category's first visit: with position 4 remembered for "dress",
// setDataType("dress", 0) leaves it at 4.
void DressAdapter::setDataType(const std::string& type, int chosen) {
    _currentType = type;
    _components = ownedItems(type);
    setDatas(getIconData(type));
    if (_chosenIndex.find(type) == _chosenIndex.end()) _chosenIndex[type] = chosen;
}

// Empties the cache for the other categories too, so their nodes are rebuilt when next opened. New
// nodes show no worn mark, although _chosenIndex keeps the position.
void DressAdapter::refresh() {
    _iconCache.clear();
    _components = ownedItems(_currentType);
    setDatas(loadIconData(_currentType));
}

// Index 3 shows the marks of nodes[2] and hides the rest; index 0 matches no node and so hides
// them all.
void DressAdapter::setChoose(long index, const std::string&) {
    const engine::RefVector<engine::Node> nodes = _datas;
    for (std::size_t k = 0; k < nodes.size(); ++k) showMark(nodes[k], static_cast<long>(k) + 1 == index);
    _chosenIndex[_currentType] = index;
}

// 0 stands for "nothing marked", since real positions start at 1.
long DressAdapter::getCurrentChooseIndex() const {
    const auto found = _chosenIndex.find(_currentType);
    return found == _chosenIndex.end() ? 0 : found->second;
}

// With five items, 1 gives _components[0] and 5 gives _components[4], while 0 and 6 give null.
SuitComponent* DressAdapter::getComponentByIndex(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > _components.size()) return nullptr;
    return _components[static_cast<std::size_t>(index) - 1];
}

void DressAdapter::refreshItemAtIndex(long index) {
    if (index < 1 || static_cast<std::size_t>(index) > _datas.size()) return;
    itemRefresh(_datas[static_cast<std::size_t>(index) - 1], index);
}

void DressAdapter::clearLoadedIconData() { _iconCache.clear(); }

void DressAdapter::itemDown(engine::Node* node) { Adapter::itemDown(node); }
void DressAdapter::itemUp(engine::Node* node) { Adapter::itemUp(node); }
void DressAdapter::itemCancel(engine::Node* node) { Adapter::itemCancel(node); }

// Cached nodes can come through here again, so each mark is looked up by tag first and added once.
// Both start hidden; setChoose shows them.
void DressAdapter::itemView(engine::Node* node, long) {
    if (!node) return;
    const engine::Size icon = node->contentSize();
    if (!node->childByTag(kFrameTag)) {
        if (engine::Sprite* frame = engine::Sprite::create(_chooseFrameImage)) {
            frame->setPosition(engine::Vec2(icon.width / 2, icon.height / 2));
            frame->setVisible(false);
            node->addChild(frame, kFrameZOrder, kFrameTag);
        }
    }
    if (!node->childByTag(kSuitMarkTag)) {
        if (engine::Sprite* mark = engine::Sprite::create(_suitMarkImage)) {
            mark->setAnchorPoint(engine::Vec2(1, 0));
            mark->setPosition(engine::Vec2(icon.width, 0));
            mark->setVisible(false);
            node->addChild(mark, 0, kSuitMarkTag);
        }
    }
}

// Only ever removes the badge. The item's viewed flag must therefore be set before this runs, or
// the badge stays.
void DressAdapter::itemRefresh(engine::Node* node, long index) {
    if (!node) return;
    engine::Node* badge = node->childByTag(kBadgeTag);
    if (!badge) return;
    SuitComponent* item = getComponentByIndex(static_cast<int>(index));
    if (item && item->IsViewed()) badge->removeFromParent(true);
}

std::string DressAdapter::getDressRootPath() { return "dress"; }

std::string DressAdapter::getIconPath(const std::string& type) {
    return getDressRootPath() + "/" + type + "/icon";
}

std::vector<engine::Node*> DressAdapter::getIconData(const std::string& type) {
    if (isIconLoaded(type)) return getIconDataInMap(type);
    return loadIconData(type);
}

std::vector<engine::Node*> DressAdapter::getIconDataInMap(const std::string& type) {
    std::vector<engine::Node*> nodes;
    const auto found = _iconCache.find(type);
    if (found != _iconCache.end())
        for (engine::Node* node : found->second) nodes.push_back(node);
    return nodes;
}

// An empty list counts as not loaded, so a category without owned items is built afresh on the
// next visit and can pick up new ones.
bool DressAdapter::isIconLoaded(const std::string& type) {
    const auto found = _iconCache.find(type);
    return found != _iconCache.end() && !found->second.empty();
}

// Walks _components whatever `type` says; the caller must have filled that list with the same
// category first.
std::vector<engine::Node*> DressAdapter::loadIconData(const std::string& type) {
    const std::string folder = getIconPath(type);
    engine::RefVector<engine::Node> built;
    std::vector<engine::Node*> nodes;
    for (SuitComponent* item : _components) {
        const std::string picture = formatted("%s/%ld.png", folder, item->get_id());
        engine::Sprite* icon = engine::Sprite::create(picture);
        // An item without an icon keeps its place in the grid: item i stays
        // entry i - 1 of the list.
        if (!icon) icon = engine::Sprite::create();
        icon->setName(formatted("%s_%ld", type, item->get_id()));
        if (!item->IsViewed()) {
            if (engine::Sprite* badge = engine::Sprite::create(kBadgePicture)) {
                const engine::Size area = icon->contentSize();
                const engine::Size own = badge->contentSize();
                // For an icon of 100 by 100 and a badge of 20 by 20 this is (80, 80), near the
                // upper right corner.
                badge->setPosition(engine::Vec2(area.width - own.width, area.height - own.height));
                badge->runAction(engine::act::forever(engine::act::sequence({
                    engine::act::scaleTo(kPulseSeconds, kPulseScale),
                    engine::act::scaleTo(kPulseSeconds, 1.0f),
                })));
                icon->addChild(badge, kBadgeZOrder, kBadgeTag);
            }
        }
        built.push_back(icon);
        nodes.push_back(icon);
    }
    // Cache and caller get the same nodes in the same order; a later visit takes them from here.
    _iconCache[type] = built;
    return nodes;
}

// Gives the whole path, so "shoes" and 12 become "dress/shoes/icon/12.png". The root is fixed text
// here, so overriding getDressRootPath does not change it.
std::string DressAdapter::getIconName(const std::string& type, int id) {
    return formatted("dress/%s/icon/%ld.png", type, id);
}

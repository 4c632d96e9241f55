/*
 * Keeps the list of item nodes and passes each one through itemView before the grid receives it.
 * The list order gives the indexes, which start at 1 as in the grid's callbacks. The grid calls
 * itemDown, itemUp and itemCancel during a touch, and its own refresh leads to itemRefresh for the
 * nodes held here.
 */
#include "VimbaFramework/LayerBase/View/Adapter.h"

#include "VimbaFramework/LayerBase/View/GridView.h"

namespace {
constexpr uint8_t kPressedOpacity = 150;
constexpr uint8_t kReleasedOpacity = 255;
} // namespace

Adapter::Adapter(GridView* grid) : _gridView(grid) {
    // The subclass part does not exist yet at this point, which is fine because setAdapter only
    // stores the pointer and calls nothing back.
    if (_gridView) _gridView->setAdapter(this);
}

Adapter::~Adapter() = default;

void Adapter::setDatas(const std::vector<engine::Node*>& nodes) {
    // Hold the new nodes first: some of them may be among the old ones,
    // which are released below.
    engine::RefVector<engine::Node> fresh;
    for (engine::Node* node : nodes) fresh.push_back(node);

    if (_gridView) {
        const engine::RefVector<engine::Node> old = _datas;
        for (engine::Node* node : old) _gridView->removeItem(node);
    }
    _datas.clear();
    // The list is complete before the first itemView, so an override that asks getCount gets the
    // new total.
    for (engine::Node* node : fresh) _datas.push_back(node);
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        itemView(fresh[i], static_cast<long>(i) + 1);
        if (_gridView) _gridView->addGridChild(fresh[i]);
    }
}

void Adapter::addDatas(const std::vector<engine::Node*>& nodes) {
    engine::RefVector<engine::Node> added;
    for (engine::Node* node : nodes) {
        if (!node) continue;
        added.push_back(node);
        _datas.push_back(node);
    }
    for (engine::Node* node : added) {
        long index = 0;
        // The index is the node's first place in the whole list: with three nodes held, two new
        // ones get 4 and 5. A node that is already listed gets its earlier index again.
        for (std::size_t i = 0; i < _datas.size(); ++i) {
            if (_datas[i] == node) {
                index = static_cast<long>(i) + 1;
                break;
            }
        }
        itemView(node, index);
        if (_gridView) _gridView->addGridChild(node);
    }
}

void Adapter::addData(engine::Node* node) {
    if (node) addDatas({node});
}

void Adapter::refresh() {
    // Working on a copy lets an itemRefresh override change the data without upsetting the loop.
    const engine::RefVector<engine::Node> nodes = _datas;
    for (std::size_t i = 0; i < nodes.size(); ++i) itemRefresh(nodes[i], static_cast<long>(i) + 1);
}

long Adapter::getCount() const { return static_cast<long>(_datas.size()); }

bool Adapter::isEmpty() const { return getCount() == 0; }

void Adapter::itemDown(engine::Node* node) {
    if (node) node->setOpacity(kPressedOpacity);
}

void Adapter::itemUp(engine::Node* node) {
    if (node) node->setOpacity(kReleasedOpacity);
}

void Adapter::itemCancel(engine::Node* node) {
    if (node) node->setOpacity(kReleasedOpacity);
}

void Adapter::itemView(engine::Node*, long) {}

void Adapter::itemRefresh(engine::Node*, long) {}

// Feeds one GridView: hands it the item nodes and gives them their pressed,
// released and refreshed looks. Subclasses fill each node for its index.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class GridView;

class Adapter : public engine::Ref {
public:
    // Becomes the grid's adapter (the grid retains it).
    explicit Adapter(GridView* grid);
    ~Adapter() override;

    // Takes the old nodes out of the grid, then fills and adds the new ones
    // with indexes from 1.
    virtual void setDatas(const std::vector<engine::Node*>& nodes);
    virtual void addDatas(const std::vector<engine::Node*>& nodes);
    virtual void addData(engine::Node* node);
    // itemRefresh for every node, indexes from 1.
    virtual void refresh();
    virtual long getCount() const;
    virtual bool isEmpty() const;
    // Opacity 150 while pressed, 255 after.
    virtual void itemDown(engine::Node* node);
    virtual void itemUp(engine::Node* node);
    virtual void itemCancel(engine::Node* node);
    virtual void itemView(engine::Node* node, long index);
    virtual void itemRefresh(engine::Node* node, long index);

    GridView* getGridView() const { return _gridView; }
    const engine::RefVector<engine::Node>& getDatas() const { return _datas; }

protected:
    GridView* _gridView = nullptr; // not retained
    engine::RefVector<engine::Node> _datas;
};

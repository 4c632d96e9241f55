// Feeds the dressing room's wardrobe grid: one icon node per owned item of a
// category ("dress/<category>/icon/<id>.png"), in ascending item id, with the
// worn mark (a frame behind the icon and the suit mark) and the not-viewed
// badge. The nodes of each category are built once and kept, so a tab switch
// shows them again as they were.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "VimbaFramework/LayerBase/View/Adapter.h"

class SuitComponent;

class DressAdapter : public Adapter {
public:
    static constexpr int kFrameTag = 10;
    static constexpr int kSuitMarkTag = 20;
    static constexpr int kBadgeTag = 33333;
    static constexpr int kBadgeZOrder = 100;
    static constexpr const char* kBadgePicture = "ui/public/guidance.png";

    static DressAdapter* create(GridView* grid, const std::string& chooseFrameImage,
                                const std::string& suitMarkImage);
    ~DressAdapter() override;

    // Lists the owned items of the category; a category seen for the first
    // time starts with `chosen` as its marked position.
    void setDataType(const std::string& type, int chosen);
    // Reads the category again and builds new nodes (the icon cache is emptied).
    void refresh() override;
    // Shows the worn mark on item index (1-based) only; `text` plays no part.
    void setChoose(long index, const std::string& text);
    long getCurrentChooseIndex() const;
    // Null outside 1..count.
    SuitComponent* getComponentByIndex(int index) const;
    const std::vector<SuitComponent*>& getComponents() const { return _components; }
    void refreshItemAtIndex(long index);
    void clearLoadedIconData();
    std::string getType() const { return _currentType; }

    void itemDown(engine::Node* node) override;
    void itemUp(engine::Node* node) override;
    void itemCancel(engine::Node* node) override;
    void itemView(engine::Node* node, long index) override;
    void itemRefresh(engine::Node* node, long index) override;

    virtual std::string getDressRootPath();
    virtual std::string getIconPath(const std::string& type);
    virtual std::vector<engine::Node*> getIconData(const std::string& type);
    virtual std::vector<engine::Node*> getIconDataInMap(const std::string& type);
    virtual bool isIconLoaded(const std::string& type);
    virtual std::vector<engine::Node*> loadIconData(const std::string& type);
    virtual std::string getIconName(const std::string& type, int id);

    // The owned items of a category in the grid's order: ascending id, so the
    // icons, the items and the worn mark agree however the database orders
    // its rows. The room marks the worn item by the same list.
    static std::vector<SuitComponent*> ownedItems(const std::string& type);

protected:
    DressAdapter(GridView* grid, const std::string& chooseFrameImage, const std::string& suitMarkImage);

private:
    std::string _chooseFrameImage;
    std::string _suitMarkImage;
    std::string _currentType;
    std::map<std::string, long> _chosenIndex;
    std::unordered_map<std::string, engine::RefVector<engine::Node>> _iconCache;
    std::vector<SuitComponent*> _components; // not owned
};

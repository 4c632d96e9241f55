// Base of the dressing room: the model girl, the wardrobe grid with its
// adapter and the open category. A tap on an item puts it on, marks it viewed
// and worn; a tap on the item already worn puts its whole suit on, or opens
// the suit's detail page while a part of it is not owned yet.
#pragma once

#include <string>

#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class SkeletonModel;
}
class DressAdapter;
class GridView;

class DressLayer : public StudioLayer {
public:
    static constexpr const char* kSuitSound = "sound/ui/magic_zing.mp3";
    static constexpr int kDetailPageZOrder = 100;

    ~DressLayer() override;

    // The layout (StudioLayer::initWithCSBFile), then initModel, replaceModel
    // and initGridAndAdapter; false only when the base cannot init.
    bool initWithCSBFile(const std::string& layoutFile);

    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void initGridAndAdapter() = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;
    virtual void gotoShop() = 0;
    virtual void updateTypeGuideNode() = 0;
    virtual void itemClick(GridView* grid, long index);
    virtual void changeGridData(const std::string& type);

    engine::SkeletonModel* getModel() const { return _model; }
    GridView* getGridView() const { return _gridView; }
    DressAdapter* getAdapter() const { return _adapter; }
    const std::string& getCurrentType() const { return _currentType; }

    static const char* const kItemVoices[];
    static const char* const kSuitVoices[];

protected:
    DressLayer() = default;

    engine::SkeletonModel* _model = nullptr; // in the content layer
    GridView* _gridView = nullptr;           // in the layout
    DressAdapter* _adapter = nullptr;        // retained
    std::string _currentType;
};

// The dressing-room screen. For now only what the garden needs of it: a new
// scene holding the dressing room, opened as usual (0), on the category of a
// given wardrobe item, or wearing a saved outfit.
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class Scene;
}

class DressUpScene : public StudioLayer {
public:
    static constexpr const char* kNodeName = "DressUpScene";

    // A new engine scene holding a new dressing room; handed to the scene switcher.
    static engine::Scene* scene(long componentId);
    // The same wearing the saved outfit whose id is given in decimal.
    static engine::Scene* scene(const std::string& customSuitId);
    static DressUpScene* create(long componentId);

    virtual bool init(long componentId);
    // The wardrobe item the room opened on, 0 for none.
    long getComponentId() const { return _componentId; }
    // The saved outfit the room was opened wearing, empty for none.
    const std::string& getCustomSuitId() const { return _customSuitId; }

protected:
    DressUpScene() = default;

private:
    long _componentId = 0;
    std::string _customSuitId;
};

// The photo screen, one for the whole run. For now only what the play spaces
// need of it: they name the layers a photo captures when they are built, and
// open it from their side menus.
#pragma once

#include <vector>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/SingleTon.h"

class PhotoLayer : public SingleTon<PhotoLayer>, public StudioLayer {
public:
    static constexpr const char* kOpenSound = "sound/ui/bt_camera.mp3";
    static constexpr int kZOrder = PopupFlow::kTopZOrder;

    PhotoLayer() = default;
    ~PhotoLayer() override = default;

    // Plays the camera sound, sets the screen up afresh and adds it to the
    // running scene (taking it from where it was shown before).
    void show();

    // The layers a photo captures, bottom first; not owned.
    const std::vector<engine::Node*>& getCaptureLayers() const { return captureLayers; }
    void setCaptureLayers(std::vector<engine::Node*> layers) { captureLayers = std::move(layers); }

    std::vector<engine::Node*> captureLayers;
};

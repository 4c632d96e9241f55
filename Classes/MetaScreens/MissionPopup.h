// The daily missions popup. For now only what the garden needs of it: shown
// on the running scene above everything, with the kind of its caller.
#pragma once

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class MissionPopup : public StudioLayer {
public:
    static constexpr int kZOrder = PopupFlow::kTopZOrder;

    // Adds a new popup to the running scene; null when none is running.
    // The garden passes 0.
    static MissionPopup* show(int kind);
    static MissionPopup* create();

    bool init() override;
    int getKind() const { return _kind; }

protected:
    MissionPopup() = default;

private:
    int _kind = 0;
};

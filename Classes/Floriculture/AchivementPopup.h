// Announces an achievement grade (diamonds spent, seeds sown, suits
// completed) and pays its diamonds through the counter strip. The
// achievement manager opens it when a counter reaches an award not yet given.
#pragma once

#include "GameData/AchivementManager.h"
#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class AchivementPopup : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/grade_get.csb";
    static constexpr int kZOrder = PopupFlow::kTopZOrder;

    // Nothing for ACHI_FLAG_NONE; else adds a new popup to the running scene.
    // Null when nothing was shown.
    static AchivementPopup* show(ACHI_TYPE type, ACHI_FLAG flag);
    static AchivementPopup* create(ACHI_TYPE type, ACHI_FLAG flag);

    using StudioLayer::init;
    virtual bool init(ACHI_TYPE type, ACHI_FLAG flag);
    void onButtonClick(engine::Ref* sender, int type) override;

    // Plays "out" and removes the popup at its end; only the first call acts.
    void dismiss();

    int diamonds() const { return _diamonds; }

protected:
    AchivementPopup() = default;

private:
    int _diamonds = 0;
    PopupFlow _flow;
};

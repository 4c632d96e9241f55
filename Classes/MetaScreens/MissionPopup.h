// Today's three daily missions: their texts and progress, 100 gold for each
// complete one (through the reward popup, owed until it credits), 30
// diamonds once a day when all three are complete, and a go-now button that
// closes the popup and opens where the mission is done.
#pragma once

#include <functional>
#include <vector>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class MissionDailyInfo;

class MissionPopup : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/task.csb";
    static constexpr int kZOrder = PopupFlow::kTopZOrder;
    static constexpr int kMissionGold = 100;
    static constexpr int kExtraDiamonds = 30;
    static constexpr const char* kCloseInterstitial = "closeTask";
    static constexpr const char* kOwedSource = "mission";

    // Adds a new popup to the running scene; null when it cannot be built.
    static MissionPopup* show(int kind);
    // A new popup (kind 0), autoreleased; null when it cannot be built.
    static MissionPopup* create();

    ~MissionPopup() override = default;
    bool init() override;
    void onGoNowBtnCall(engine::Ref* sender);
    // "out", then the follow-up (when given) and the removal; the "closeTask"
    // interstitial. Only the first call acts.
    void dismiss(std::function<void()> followUp);

    int getKind() const { return _kind; }

protected:
    MissionPopup() = default;

private:
    // False (and the popup rebuilt with the day's new missions) when a new
    // day's missions were drawn since this popup was built.
    bool sameDay();
    // Fills the rows and the extra award from today's missions; answers how
    // many are complete.
    int fillRows();
    void takeReward(int row);
    void takeExtraAward();

    int _kind = 0;
    // Today's missions as drawn at build, by row.
    std::vector<MissionDailyInfo*> _missions;
    PopupFlow _flow;
};

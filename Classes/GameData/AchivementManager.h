// The three achievement counters (diamonds spent, seeds sown, suits
// completed), the award level each has reached by its thresholds, and the
// flags of the awards already given. Everything lives in the settings store.
#pragma once

#include "VimbaFramework/Util/Seam.h"
#include "VimbaFramework/Util/SingleTon.h"

enum ACHI_TYPE : int {
    ACHI_DIAMOND = 0,
    ACHI_FLOWER = 1,
    ACHI_FASHION = 2,
};

// Award levels; C is the first, A the highest.
enum ACHI_FLAG : int {
    ACHI_FLAG_NONE = 1001000,
    ACHI_FLAG_C = 1001001,
    ACHI_FLAG_B = 1001002,
    ACHI_FLAG_A = 1001003,
};

class AchivementManager : public SingleTon<AchivementManager> {
public:
    AchivementManager() = default;
    ~AchivementManager() override = default;

    ACHI_FLAG getDiamondAchivement();
    ACHI_FLAG getFlowerAchivement();
    ACHI_FLAG getFashionAchivement();
    // 0 for a value outside the three types.
    int getAchivementCounts(ACHI_TYPE type);
    // Adds to the counter and offers the award of the level reached when it
    // was not given yet (skipped when no scene is running).
    void updateAchivement(ACHI_TYPE type, int amount);
    bool isAwardsGained(ACHI_TYPE type, ACHI_FLAG flag);
    void setAwardsGained(ACHI_TYPE type, ACHI_FLAG flag);
    // Steps 1-3 diamonds, 4-6 flowers, 7-9 fashion: reached when the type's
    // level number is at least the step's rank within its three.
    bool isAchived(int step);

    // Opens the award popup of (type, level) on the running scene; the popup
    // marks the award as given. Installed by the screens' layer; until then
    // an award logs once and stays untaken, to be offered at a later update.
    static vimbaFramework::Seam<void(ACHI_TYPE type, ACHI_FLAG flag)>& awardPopup();

private:
    static const char* counterKey(ACHI_TYPE type);
    ACHI_FLAG levelOf(ACHI_TYPE type);
    // Asks for the award popup; skipped without a running scene.
    static void offerAward(ACHI_TYPE type, ACHI_FLAG flag);
};

/*
 * Turns running counts into award levels and asks for an award when a level is reached. An update
 * adds to the type's stored counter, works out the level from the thresholds and, unless that
 * award is flagged as given, calls the installed popup seam. Counters and flags live in the
 * settings store, so no level is cached and each query computes it again.
 */
#include "GameData/AchivementManager.h"

#include <string>

#include "GameData/StoredValue.h"
#include "VimbaFramework/Util/IntRange.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace {

struct Thresholds {
    int c;
    int b;
    int a;
};

// The lowest count at which each level holds, by type.
const Thresholds kThresholds[] = {
    {300, 1000, 3000}, // diamonds spent
    {50, 600, 2000},   // seeds sown
    {1, 10, 40},       // suits completed
};

// Guards the index into kThresholds, whose rows follow the enum values 0 to 2.
bool isType(ACHI_TYPE type) { return type == ACHI_DIAMOND || type == ACHI_FLOWER || type == ACHI_FASHION; }

// Diamonds at level C give "0_1001001", so changing an enum value would orphan the flags already
// stored.
std::string awardKey(ACHI_TYPE type, ACHI_FLAG flag) {
    return std::to_string(static_cast<int>(type)) + "_" + std::to_string(static_cast<int>(flag));
}

} // namespace

const char* AchivementManager::counterKey(ACHI_TYPE type) {
    switch (type) {
    case ACHI_DIAMOND: return "achivement_diamond";
    case ACHI_FLOWER: return "achivement_flower";
    case ACHI_FASHION: return "achivement_fashion";
    }
    return nullptr;
}

int AchivementManager::getAchivementCounts(ACHI_TYPE type) {
    const char* key = counterKey(type);
    return key ? engine::Settings::instance().getInt(key, 0) : 0;
}

// Tests the highest bound first, since a count that passes it passes the lower ones too: 1200
// diamonds miss 3000, meet 1000 and give B.
ACHI_FLAG AchivementManager::levelOf(ACHI_TYPE type) {
    if (!isType(type)) return ACHI_FLAG_NONE;
    const Thresholds& t = kThresholds[type];
    const int count = getAchivementCounts(type);
    if (count >= t.a) return ACHI_FLAG_A;
    if (count >= t.b) return ACHI_FLAG_B;
    if (count >= t.c) return ACHI_FLAG_C;
    return ACHI_FLAG_NONE;
}

ACHI_FLAG AchivementManager::getDiamondAchivement() { return levelOf(ACHI_DIAMOND); }

ACHI_FLAG AchivementManager::getFlowerAchivement() { return levelOf(ACHI_FLOWER); }

ACHI_FLAG AchivementManager::getFashionAchivement() { return levelOf(ACHI_FASHION); }

void AchivementManager::updateAchivement(ACHI_TYPE type, int amount) {
    const char* key = counterKey(type);
    if (!key) return;
    // A counter never wraps.
    gamedata::storeInt(key,
                       vimbaFramework::saturatingAdd(engine::Settings::instance().getInt(key, 0), amount));
    // The level is read after the store so that it includes the new amount: 290 diamonds plus 20
    // give 310 and level C. ACHI_FLAG_NONE can get past the test below and is dropped in
    // offerAward.
    const ACHI_FLAG level = levelOf(type);
    if (!isAwardsGained(type, level)) offerAward(type, level);
}

bool AchivementManager::isAwardsGained(ACHI_TYPE type, ACHI_FLAG flag) {
    return engine::Settings::instance().getBool(awardKey(type, flag), false);
}

void AchivementManager::setAwardsGained(ACHI_TYPE type, ACHI_FLAG flag) {
    gamedata::storeBool(awardKey(type, flag), true);
}

bool AchivementManager::isAchived(int step) {
    ACHI_FLAG level;
    int rank;
    // Step 8, for example, becomes rank 2 of fashion, which levels B and A satisfy and C does not.
    if (step > 6) {
        level = getFashionAchivement();
        rank = step - 6;
    } else if (step >= 4) {
        level = getFlowerAchivement();
        rank = step - 3;
    } else {
        level = getDiamondAchivement();
        rank = step;
    }
    switch (level) {
    case ACHI_FLAG_NONE: return false;
    case ACHI_FLAG_C: return rank == 1;
    case ACHI_FLAG_B: return rank != 3;
    case ACHI_FLAG_A: return true;
    }
    return false;
}

vimbaFramework::Seam<void(ACHI_TYPE type, ACHI_FLAG flag)>& AchivementManager::awardPopup() {
    static vimbaFramework::Seam<void(ACHI_TYPE, ACHI_FLAG)> seam(
        "AchivementManager: no award popup installed; the award stays untaken");
    return seam;
}

void AchivementManager::offerAward(ACHI_TYPE type, ACHI_FLAG flag) {
    // Without a scene the award stays untaken and is offered at a later update.
    if (flag == ACHI_FLAG_NONE || !engine::Director::instance().runningScene()) return;
    awardPopup()(type, flag);
}

#include "GameData/PlayerController.h"

#include <string>

#include "GameData/StoredValue.h"
#include "VimbaFramework/LayerBase/AmountPopup.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/IntRange.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

const char* LEVEL_KEY = "player_level";
const char* EXP_KEY = "player_exp";

namespace {

const char* const kLevelTable = "config/playInfo.csv";

} // namespace

PlayerController::PlayerController() {
    levelUpCallback = nullptr;
    expChangedCallback = nullptr;
    init();
}

void PlayerController::init() {
    const engine::Settings& settings = engine::Settings::instance();
    _level = settings.getInt(LEVEL_KEY, 1);
    _exp = settings.getInt(EXP_KEY, 0);
    loadLevelRow();
}

vimbaFramework::CSVParse* PlayerController::levelTable() {
    if (!_levelTable) _levelTable.reset(vimbaFramework::CSVParse::create(kLevelTable, false));
    return _levelTable.get();
}

void PlayerController::loadLevelRow() {
    // The table is read from its file each time a row is loaded (at start
    // and at every level-up); an unreadable table leaves the record, and the
    // table read before, as they were.
    vimbaFramework::CSVParse* table = vimbaFramework::CSVParse::create(kLevelTable, false);
    if (!table) return;
    _levelTable.reset(table);
    _info.initFromCSV(table, _level);
}

bool PlayerController::hasNextLevel() {
    vimbaFramework::CSVParse* table = levelTable();
    if (!table) return true;
    return _level >= 0 && static_cast<uint64_t>(_level) + 1 < table->getRows();
}

void PlayerController::addExp(int amount) {
    // A large gain cannot wrap the experience.
    _exp = vimbaFramework::saturatingAdd(_exp, amount);
    const int need = getUpdateExp();
    if (_exp > need) {
        if (hasNextLevel()) {
            _exp -= need;
            levelUp();
        } else {
            // The last level of the table: the player stays there, full.
            _exp = need;
        }
    }
    if (expChangedCallback) expChangedCallback();
    gamedata::storeInt(EXP_KEY, _exp);
}

void PlayerController::addExpWithAnimation(int amount, engine::Vec2 position) {
    showExpAnimation(amount, position);
    addExp(amount);
}

void PlayerController::showExpAnimation(int amount, engine::Vec2) {
    AmountPopup::Options options;
    options.hidden = {AmountPopup::kSeedIcon, AmountPopup::kGoldIcon};
    AmountPopup::show(amount, options);
}

void PlayerController::levelUp() {
    if (!hasNextLevel()) {
        engine::log("PlayerController::levelUp: level %d is the last row of '%s'; the level stays", _level,
                    kLevelTable);
        return;
    }
    ++_level;
    gamedata::storeInt(LEVEL_KEY, _level);
    if (levelUpCallback) levelUpCallback(_level);
    loadLevelRow();
}

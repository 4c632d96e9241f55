// The player's level and the experience gathered towards the next one, with
// level-ups by the level table "config/playInfo.csv", two callbacks for the
// garden, and the small gain animation of experience collected from a plot.
#pragma once

#include <functional>

#include "GameData/PlayerInfo.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/SingleTon.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

extern const char* LEVEL_KEY;
extern const char* EXP_KEY;

class PlayerController : public SingleTon<PlayerController> {
public:
    PlayerController();
    ~PlayerController() override = default;

    // Called with the new level; the record still holds the finished level.
    std::function<void(int)> levelUpCallback;
    std::function<void()> expChangedCallback;

    int getLevel() const { return _level; }
    int getCurrentExp() const { return _exp; }
    // Experience that finishes the current level.
    int getUpdateExp() const { return _info.getUpdateExp(); }
    // Diamonds given for finishing the current level (not the balance).
    int getDiamonds() const { return _info.getDiamonds(); }

    // At most one level-up a call; at the table's last level the experience
    // fills up to that level's need and the level stays.
    void addExp(int amount);
    // The gain animation first, then addExp.
    void addExpWithAnimation(int amount, engine::Vec2 position);
    // The amount popup with the experience icon; logged and skipped when no
    // scene is running.
    void showExpAnimation(int amount, engine::Vec2 position);
    void levelUp();
    void init();

private:
    // Whether the level table has a row for the level after the current one;
    // true when the table cannot be read (nothing is known then).
    bool hasNextLevel();
    void loadLevelRow();
    // The level table as last read; one that could not be read is tried
    // again at the next use.
    vimbaFramework::CSVParse* levelTable();

    int _level = 1;
    int _exp = 0;
    PlayerInfo _info;
    engine::RefPtr<vimbaFramework::CSVParse> _levelTable;
};

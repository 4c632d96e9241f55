// The garden's stage as the garden scene builds it: the eight plots in the
// content layer of a screen layer whose children hold the counter strip, and
// the seed tray in its interface layer, over the shipped layouts, tables and
// database. Time moves through the clock seam; frames are stepped.
#pragma once

#include <string>
#include <vector>

#include "ScreensTest.h"
#include "engine/base/Math.h"

class CFLayer;
class FarmLandsController;
class GroundNode;
class SeedPageContrler;
class VirtualCurrencyLayer;

namespace garden_test {

class GardenStage : public screens_test::ScreensTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The plots under a new screen layer with its counter strip; the tray
    // too when withTray.
    void buildGarden(bool withTray = false);
    // A restart: the garden taken down, the settings store read back from its
    // file and the growth states built again, then the garden built anew.
    void restart(bool withTray = false);

    GroundNode* plot(int id) const;
    // A tap inside the plot's hit polygon (its centre).
    void tapPlot(int id);
    // Plants the flower on the plot the way the sowing animation's end does.
    void plant(int plotId, int flowerId);
    // The wall clock moves on by that many seconds, then one frame runs.
    void passSeconds(long long seconds);
    // Pending picture loads complete and one frame runs.
    void finishPictures();
    void giveSeeds(int seedId, int count);
    // A finger down on the tray's item, two steep moves of 6 points that
    // lift the seed, over the plot and up there.
    void dragSeedOnto(long item, GroundNode* target);
    // Adds a search path in front of the resources (a fixture table that
    // replaces a shipped one) and reloads the flower catalogue.
    void useFixtureTables(const std::string& folder);
    static int gold();
    static int diamonds();
    static int experience();
    // The popups of that node name (or class) on the running scene.
    template <class T>
    std::vector<T*> popups() const {
        return childrenOfScene<T>();
    }

    CFLayer* garden_ = nullptr;
    VirtualCurrencyLayer* strip_ = nullptr;
    SeedPageContrler* tray_ = nullptr;
};

} // namespace garden_test

// A registry of FlowerTimer objects by flower and plot, with one notification
// when a timer ran out. Nothing in the garden creates it: the flowers run
// their clocks in their frame updates on the engine thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Floriculture/FlowerTimer.h"

class FlowerTimerController {
public:
    static FlowerTimerController* getInstance();
    // Whether the registry was ever created.
    static bool exists() { return m_pInstance != nullptr; }

    void startFlowerTimer(int flowerId, int plotId);
    void setDirty(int flowerId, int plotId);
    void cleanDirty(int flowerId, int plotId);
    // Stops, deletes and forgets the timer.
    void releaseTimer(int flowerId, int plotId);
    // Any timer dirty.
    bool isFlowersDirty() const;
    void reciveNotify(int flowerId, int plotId);

    std::function<void(int flowerId, int plotId)> notification;

private:
    FlowerTimerController() = default;
    static std::string keyOf(int flowerId, int plotId);

    static FlowerTimerController* m_pInstance;
    std::map<std::string, std::unique_ptr<FlowerTimer>> _timers;
};

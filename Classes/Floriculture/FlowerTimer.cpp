/*
 * Runs the wait of one level on a detached worker: startTimer copies what the worker needs, and
 * the worker polls the clock until the time is over or the shared flag is set.
 */
#include "Floriculture/FlowerTimer.h"

#include <chrono>
#include <thread>

#include "GameData/FlowerInfoManager.h"
#include "VimbaFramework/Util/VXHelper.h"

FlowerTimer::FlowerTimer(int flowerId, int plotId, Callback callback)
    : _flowerId(flowerId), _plotId(plotId), _stopped(std::make_shared<std::atomic<bool>>(false)),
      _callback(std::move(callback)) {}

FlowerTimer::~FlowerTimer() { stopTimer(); }

void FlowerTimer::startTimer() {
    _levelInfo = FlowerInfoManager::getInstance()->getLevelInfo(_flowerId, _plotId);
    if (!_levelInfo) return;
    _stopped->store(false);
    const std::shared_ptr<std::atomic<bool>> stopped = _stopped;
    const long period = _levelInfo->getFlowerPeriod();
    const long activation = _levelInfo->getActivationTime();
    const int flowerId = _flowerId, plotId = _plotId;
    const Callback callback = _callback;
    // The lambda holds copies and no this, so only the flag ties it to the timer.
    std::thread([stopped, period, activation, flowerId, plotId, callback] {
        while (!stopped->load()) {
            const long long now = VXHelper::getInstance()->currentTimeMillis() / 1000;
            const long long start = activation > 0 ? activation : now;
            // Strictly below zero: activation 1000 and period 60 fire at 1061, not 1060. With
            // period 0 it does not fire and polls until stopped.
            if (period != 0 && start - now + period < 0) {
                if (!stopped->load() && callback) callback(flowerId, plotId);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }).detach();
}

void FlowerTimer::stopTimer() { _stopped->store(true); }

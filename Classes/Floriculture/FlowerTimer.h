// A wall-clock timer for one flower on one plot, checked on a worker thread
// every 500 ms until the level's time has run out. Kept with its registry
// FlowerTimerController; the garden runs its clocks in the flowers' frame
// updates instead, so nothing starts one.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

class LevelInfo;

class FlowerTimer {
public:
    using Callback = std::function<void(int flowerId, int plotId)>;

    FlowerTimer(int flowerId, int plotId, Callback callback);
    ~FlowerTimer();

    // Takes the growth state and starts the detached worker.
    void startTimer();
    void stopTimer();

    bool isDirty() const { return _dirty; }
    void setDirty(bool dirty) { _dirty = dirty; }
    int getFlowerId() const { return _flowerId; }
    int getPlotId() const { return _plotId; }

private:
    int _flowerId;
    int _plotId;
    LevelInfo* _levelInfo = nullptr;
    bool _dirty = false;
    // Shared with the worker, which may outlive the timer.
    std::shared_ptr<std::atomic<bool>> _stopped;
    Callback _callback;
};

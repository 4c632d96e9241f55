/*
 * Keeps one timer per key and routes its expiry: startFlowerTimer creates or reuses the timer,
 * whose callback enters reciveNotify, which marks it dirty and then tells the listener. The mark
 * stays until cleanDirty or releaseTimer.
 */
#include "Floriculture/FlowerTimerController.h"

FlowerTimerController* FlowerTimerController::m_pInstance = nullptr;

FlowerTimerController* FlowerTimerController::getInstance() {
    if (!m_pInstance) m_pInstance = new FlowerTimerController();
    return m_pInstance;
}

std::string FlowerTimerController::keyOf(int flowerId, int plotId) {
    return std::to_string(flowerId) + std::to_string(plotId);
}

void FlowerTimerController::startFlowerTimer(int flowerId, int plotId) {
    // A reference into the map: filling the empty slot that operator[] makes for a new key stores
    // the timer.
    std::unique_ptr<FlowerTimer>& timer = _timers[keyOf(flowerId, plotId)];
    if (!timer) {
        timer = std::make_unique<FlowerTimer>(flowerId, plotId,
                                              [this](int flower, int plot) { reciveNotify(flower, plot); });
    }
    timer->startTimer();
}

void FlowerTimerController::setDirty(int flowerId, int plotId) {
    auto it = _timers.find(keyOf(flowerId, plotId));
    // Looked up with find, since operator[] would leave a null entry for an unknown pair, which
    // isFlowersDirty would dereference.
    if (it != _timers.end()) it->second->setDirty(true);
}

void FlowerTimerController::cleanDirty(int flowerId, int plotId) {
    auto it = _timers.find(keyOf(flowerId, plotId));
    if (it != _timers.end()) it->second->setDirty(false);
}

void FlowerTimerController::releaseTimer(int flowerId, int plotId) {
    auto it = _timers.find(keyOf(flowerId, plotId));
    if (it == _timers.end()) return;
    it->second->stopTimer();
    _timers.erase(it);
}

bool FlowerTimerController::isFlowersDirty() const {
    for (const auto& entry : _timers)
        if (entry.second->isDirty()) return true;
    return false;
}

void FlowerTimerController::reciveNotify(int flowerId, int plotId) {
    // Marked first, so a listener that asks isFlowersDirty finds this timer counted.
    setDirty(flowerId, plotId);
    if (notification) notification(flowerId, plotId);
}

// Helpers shared by the bridge tests: the tutorial states of the ads gate and
// a listener that records the ad events it hears with the thread they ran on.
// The tutorial lives in the screens' layer, so these tests install the gate's
// answer themselves.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/TQAdsManager.h"
#include "VimbaFramework/CrossPlatformAPI/ZorvikLibrary/Ads/ZVAdsDelegate.h"

namespace bridge_test {

// The tutorial as the ads gate hears it: its overlay runs, and whether the
// player ever got through it.
inline void setTutorial(bool running, bool done) {
    TQAdsManager::TutorialState state;
    state.running = running;
    state.neverFinished = !done;
    TQAdsManager::tutorialGate().install([state] { return state; });
}

// The tutorial is over and not running, so the ads gate is open.
inline void tutorialDone() { setTutorial(false, true); }

// Records "tag:event(args)" into a shared journal, and whether every event
// ran on the thread that made the recorder (the engine thread).
class RecordingAdsListener : public ZVAdsDelegate {
public:
    RecordingAdsListener(std::string tag, std::vector<std::string>& journal)
        : tag_(std::move(tag)), journal_(journal), engineThread_(std::this_thread::get_id()) {}
    virtual ~RecordingAdsListener() = default;

    void onAdsLoaded(int kind) override { note("loaded(" + std::to_string(kind) + ")"); }
    void onAdsLoadFailed(int kind, std::string message) override {
        note("failed(" + std::to_string(kind) + ", " + message + ")");
    }
    void onAdsClicked(int kind) override { note("clicked(" + std::to_string(kind) + ")"); }
    void onAdsExpanded(int kind) override { note("expanded(" + std::to_string(kind) + ")"); }
    void onAdsCollapsed(int kind) override { note("collapsed(" + std::to_string(kind) + ")"); }
    void onAdsRewarded(int kind, std::string placement, int value, bool notEarned) override {
        note("rewarded(" + std::to_string(kind) + ", " + placement + ", " + std::to_string(value) + ", " +
             (notEarned ? "true" : "false") + ")");
    }

    bool allOnEngineThread() const { return onEngineThread_; }

private:
    void note(const std::string& event) {
        if (std::this_thread::get_id() != engineThread_) onEngineThread_ = false;
        journal_.push_back(tag_ + ":" + event);
    }
    std::string tag_;
    std::vector<std::string>& journal_;
    std::thread::id engineThread_;
    bool onEngineThread_ = true;
};

} // namespace bridge_test

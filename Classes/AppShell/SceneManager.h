// The scene switcher: every scene change after the title screen fades
// through white into a loading screen, waits there a minimum number of
// whole wall-clock seconds (and for any listed pictures), then shows the
// target without a transition. One instance for the whole run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Layer;
class Node;
class Scene;
class TransitionScene;
} // namespace engine

class SceneManager : public engine::Ref {
public:
    // Fade into the loading screen and the default limits, in seconds.
    static constexpr float kLoadingFadeSeconds = 0.5f;
    static constexpr float kDefaultTransitionSeconds = 1.0f;
    static constexpr float kPollSeconds = 0.25f;
    static constexpr float kMinLoadingSeconds = 3.0f;
    static constexpr float kMaxLoadingSeconds = 5.0f;

    static SceneManager* getInstance();

    ~SceneManager() override;

    // The loading screen over the running scene, which stays below it.
    virtual void pushLoaing(engine::Scene* target);
    // The loading screen in place of the running scene: the one call the game uses.
    virtual void replaceLoaing(engine::Scene* target);
    // A new loading scene holding the layer.
    virtual engine::Scene* getLoadingScene(engine::Layer* layer);
    virtual void pushLoaing(engine::TransitionScene* transition, engine::Scene* target);
    virtual void replaceLoaing(engine::TransitionScene* transition, const std::vector<std::string>& resources,
                               engine::Scene* target);
    // Loads the listed pictures; the function runs once after the last of them.
    virtual void asynLoadRes(std::function<void()> done);
    virtual engine::Scene* getNextScene();
    // Releases the stored target and keeps (and retains) the given one.
    virtual void setNextScene(engine::Scene* scene);
    // Run instead of the switch at the end of the loading.
    virtual void setLoadingCloseCall(std::function<void()> call);
    virtual void timeCheckSchedule(float dt);
    virtual float getLoadingMaxTime();
    virtual void setLoadingMaxTime(float seconds);
    virtual float getLoadingMinTime();
    virtual void setLoadingMinTime(float seconds);
    virtual bool gotoNextScene();
    virtual void checkGotoNext();

    void exitLoading();
    void resLoading();
    void loadingComplete();
    void replaceWithDefaultTransition(engine::Scene* scene);
    void replaceWithTransition(engine::TransitionScene* transition);
    void pushWithDefaultTransition(engine::Scene* scene);
    void pushWithTransition(engine::TransitionScene* transition);
    void popScene();

    // The three conditions of a switch, and whether a poll is scheduled.
    bool isResourcesLoaded() const { return _resLoaded; }
    bool isLoadingComplete() const { return _loadingComplete; }
    bool isMinimumReached() const { return _minReached; }
    bool isPolling() const;

private:
    SceneManager() = default;
    void startPolling();
    void stopPolling();

    engine::Scene* _nextScene = nullptr; // retained while stored
    std::vector<std::string> _resList;
    std::function<void()> _closeCall;
    bool _resLoaded = false;
    bool _loadingComplete = false;
    bool _minReached = false;
    int64_t _startSeconds = 0;
    int64_t _startMicros = 0;
    float _minTime = kMinLoadingSeconds;
    float _maxTime = kMaxLoadingSeconds;
};

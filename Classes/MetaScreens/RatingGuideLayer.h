// The rate-the-game prompt inside the summon popup: 200 gold once the store
// visit reports back, shown only while the reward is unpaid, not closed this
// run, at least 24 hours after installation and with the remote switch on.
#pragma once

#include "VimbaFramework/LayerBase/StudioLayer.h"

class RatingGuideLayer : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/reputation.csb";
    static constexpr int kZOrder = 100;
    static constexpr const char* kRatedFlagKey = "KEY_RATED_FLAG";
    static constexpr const char* kInstallTimeKey = "KEY_INSTALL_TIME";
    static constexpr int kRatingGold = 200;
    static constexpr long long kWaitMillis = 86400000;

    // Shows the prompt in the parent when its conditions hold; null when it
    // shows nothing.
    static RatingGuideLayer* showInNode(engine::Node* parent, int kind);
    static RatingGuideLayer* create(engine::Node* parent, int kind);
    // At least 24 hours since installation.
    static bool isShowRateCountTime();
    // Whether the player closed the prompt in this run.
    static bool closedThisRun();
    // Starts a new run (tests).
    static void resetClosedThisRun();

    ~RatingGuideLayer() override;
    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    using StudioLayer::init;
    virtual bool init(engine::Node* parent, int kind);

    void showRatingGuideLayer();
    void removeRatingBag();
    // The store visit's result, on the thread that delivers it: posts the
    // reward to the engine thread.
    void getRatingReward();
    // The same for the prompt of that id, which may have left the stage: the
    // posted work pays the 200 gold once while "KEY_RATED_FLAG" is true and
    // touches the prompt only while it is on stage.
    static void postRatingReward(int promptId);

protected:
    RatingGuideLayer() = default;

private:
    // Engine thread: the posted reward work pays and closes the prompt.
    static void payRatingReward(int promptId);

    // Names this prompt to the posted work, which holds nothing of it.
    int _id = 0;
    bool _leaving = false;
};

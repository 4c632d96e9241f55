// The shared message dialog: one text with a confirm button, or with close
// and go-to-store buttons (the shortage notices of the balance manager).
#pragma once

#include <functional>
#include <string>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class ZVAlertView : public StudioLayer {
public:
    enum EventType : int {
        EVENT_CONFIRM = 1,
        EVENT_GO_STORE = 2,
        EVENT_CLOSE = 3,
    };
    using Callback = std::function<void(EventType)>;

    static constexpr const char* kLayoutFile = "csb/affirm_1.csb";
    static constexpr int kZOrder = PopupFlow::kTopZOrder;

    // Adds a new dialog to the running scene at the top z-order; null when
    // no scene is running or the dialog cannot be built.
    static ZVAlertView* show(const std::string& message, bool goStore, Callback callback);
    static ZVAlertView* create(const std::string& message, bool goStore, Callback callback);

    using StudioLayer::init;
    virtual bool init(const std::string& message, bool goStore, Callback callback);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    // The back key passes to the screens below.
    bool onBackKeyDown() override { return false; }

    // Reports the event, then plays "out" and removes the dialog at its end.
    // Only the first call acts: a closing dialog ignores further presses.
    void close(EventType type);

    const std::string& message() const { return _message; }
    bool isClosing() const { return _flow.isClosing(); }

protected:
    ZVAlertView() = default;

private:
    std::string _message;
    bool _goStore = false;
    Callback _callback;
    PopupFlow _flow;
};

// The shared question dialog: one text with confirm and cancel buttons,
// answering through a callback (the handbook pages ask with it).
#pragma once

#include <functional>
#include <string>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

class MessageAlertView : public StudioLayer {
public:
    enum EventType : int {
        EVENT_CONFIRM = 1,
        EVENT_CANCEL = 2,
    };
    using Callback = std::function<void(EventType)>;

    static constexpr const char* kLayoutFile = "csb/affirm_0.csb";
    static constexpr int kZOrder = PopupFlow::kTopZOrder;

    // Adds a new dialog to the running scene at the top z-order; null when
    // no scene is running or the dialog cannot be built.
    static MessageAlertView* show(const std::string& message, Callback callback);
    static MessageAlertView* create(const std::string& message, Callback callback);

    virtual bool init(const std::string& message, Callback callback);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onButtonClick(engine::Ref* sender, int type) override;
    bool onBackKeyDown() override { return false; }

    // Reports the answer, then plays "out" and removes the dialog at its end.
    // Only the first call acts.
    void close(EventType type);

    bool isClosing() const { return _flow.isClosing(); }

protected:
    MessageAlertView() = default;

private:
    std::string _message;
    Callback _callback;
    PopupFlow _flow;
};

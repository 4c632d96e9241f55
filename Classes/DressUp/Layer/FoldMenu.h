// The fold-out side menu both play spaces carry: its own column of buttons
// ("csb/fold.csb", folded by the check box "btn_fold") and the handbook column
// ("csb/handbook.csb") with one button per handbook tab. Every other button
// press goes to the owner by name. It keeps the red dots on the handbook tabs,
// set by collection events and stored, so both play spaces show the same ones.
#pragma once

#include <functional>
#include <string>

#include "GameData/CollectionDelegate.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "engine/base/Ref.h"

class FoldMenu : public StudioLayer, public CollectionDelegate {
public:
    using Callback = std::function<void(const std::string&)>;

    static constexpr const char* kLayoutFile = "csb/fold.csb";
    static constexpr const char* kHandbookFile = "csb/handbook.csb";
    static constexpr const char* kFolderSound = "sound/ui/bt_folder.mp3";

    // Null when the layer base cannot be set up. The garden passes false, the
    // dressing room true (its handbook column sits 125 higher).
    static FoldMenu* create(Callback callback, bool dressingRoom);
    // The handbook tab a side-menu button opens ("btn_flower" ... "btn_looks"), or 0 for another name.
    static int handbookTypeOf(const std::string& name);
    ~FoldMenu() override;

    using StudioLayer::init;
    virtual bool init(Callback callback, bool dressingRoom);
    void onCollectionItemStatusChanged(long id, int type, bool flag) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, int type) override;
    void onCheckBoxClick(engine::Ref* sender, int type) override;

    void hideHandbook();
    void showHandbook();
    void setCustomSuitBtnVisiable(bool visible);
    // The red dots from the stored flags.
    void updateFoldGuidance();

    engine::Node* handbookColumn() const { return _handbookColumn; }
    bool isFolded() const { return _folded; }
    bool isHandbookFolded() const { return _handbookFolded; }
    bool isBusy() const { return _busy; }

protected:
    FoldMenu() = default;

private:
    void playOnHandbook(const std::string& animation);

    bool _folded = true;
    bool _handbookFolded = true;
    bool _busy = false;
    engine::Node* _handbookColumn = nullptr; // a child of the interface layer
    engine::RefPtr<engine::Timeline> _handbookTimeline;
    Callback _callback;
};

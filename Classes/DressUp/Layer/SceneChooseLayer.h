// The background chooser: the garden's and the dressing room's backgrounds in
// two tabs of a scroll list. A background not yet owned shows its prices and
// is bought through the price dialog; an owned one can be put to use, after
// which the one function the play spaces registered redraws the scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/SceneInfoManager.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class ScrollPanel;
class Sprite;
} // namespace engine

class SceneChooseLayer : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/scene.csb";
    static constexpr const char* kEntryFile = "csb/scene_sub.csb";
    static constexpr float kEntryHeight = 180;
    static constexpr int kEntryTagBase = 100;
    static constexpr const char* kDressUpSceneName = "kDressUpSceneCommonName";

    // On the running scene at zOrder; nothing when it cannot be built.
    static SceneChooseLayer* show(SceneType type, int zOrder);
    static SceneChooseLayer* create(SceneType type);
    // The one function run after a background was put to use; the last caller wins.
    static void setSceneBackGroundChangedCallback(std::function<void()> callback);
    ~SceneChooseLayer() override;

    using StudioLayer::init;
    virtual bool init(SceneType type);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, int type) override;
    void onCheckBoxClick(engine::Ref* sender, int type) override;

    void changeSceneType(SceneType type);
    // The tab on show rebuilt where the player left the list.
    void refreshData();
    void doLayout();
    void onSceneItemClicked(engine::Ref* sender);
    void purchasedSucceedCallback(long id);
    void close();

    engine::ScrollPanel* scrollList() const { return _scrollView; }
    SceneType type() const { return _type; }

    static std::function<void()> _fCallback;

protected:
    SceneChooseLayer() = default;

private:
    void build(bool scrollToTop);
    void useBackground(SceneInfo* scene);

    SceneType _type = SCENE_TYPE_DRESS;
    engine::Sprite* _highlighted = nullptr;
    engine::ScrollPanel* _scrollView = nullptr;
    std::string _tabName;
    std::vector<SceneInfo*> _scenes;
    bool _closing = false;
};

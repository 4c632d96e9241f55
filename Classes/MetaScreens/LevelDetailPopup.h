// The player's grade: the badge of the level band, the level, the experience
// towards the next level with its bar, the level's diamond reward and the
// nine achievement awards, lit when earned. A tap on an award shows a short
// tooltip with its condition, progress and reward; a tap outside the panel
// closes the popup. The garden's and the dressing room's top bars open it.
#pragma once

#include <vector>

#include "VimbaFramework/LayerBase/PopupFlow.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"

namespace engine {
class Button;
class InputEvent;
class Timeline;
class Touch;
class TouchListener;
} // namespace engine

class LevelDetailPopup : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "csb/grade.csb";
    static constexpr const char* kTooltipFile = "csb/grade_detail.csb";
    static constexpr int kAwardCount = 9;
    static constexpr int kConditionTextBase = 800101000;
    static constexpr int kTooltipZOrder = 10000;
    // Share of an award icon, each way, that a tap must land in.
    static constexpr float kHitShare = 0.45f;
    static constexpr float kTallScreenDrop = -65;

    // The popup on the running scene at the top z-order (lowered on a tall
    // screen); null when it cannot be shown.
    static LevelDetailPopup* show();
    bool init() override;

    void dismiss();
    void showAchivementCondition(int index);
    virtual bool onTouchBegan(engine::Touch* touch, engine::InputEvent* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::InputEvent* event);

    engine::Node* getTooltip() const { return _tooltip; }
    engine::Node* getShownHighlight() const { return _shownHighlight; }

protected:
    LevelDetailPopup() = default;

private:
    void fillPlayer();
    void closeTooltip();

    std::vector<engine::Button*> _awardIcons;
    std::vector<engine::Node*> _awardHighlights;
    engine::Node* _tooltip = nullptr;
    engine::Timeline* _tooltipTimeline = nullptr;
    engine::Node* _shownHighlight = nullptr;
    engine::RefPtr<engine::TouchListener> _touchListener;
    PopupFlow _flow;
};

// The first-run tutorial's overlay: plays the steps of the tutorial table over
// whatever scene runs. It darkens the screen but for a spotlight on the node
// to use, shows a tap hint there (and for a drag a second spotlight, a hint on
// the drop node and a sweeping arrow), types the step's text into a box, lets
// only touches that start on the target through, and moves on when the
// target is tapped, the game reports the step, or a timed step has waited.
// GuidanceController creates it, moves it between scenes and ends it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MetaScreens/GuidanceCfg.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Timeline.h"

namespace engine {
class ClippingNode;
class InputEvent;
class LayerColor;
class Sprite;
class TextWidget;
class Timeline;
class Touch;
class TouchListener;
} // namespace engine

namespace vimbaFramework {
class CSVParse;
}

class GuidanceLayer : public engine::Layer {
public:
    // Children's tags.
    static constexpr int kTargetHintTag = 12335;
    static constexpr int kDropHintTag = 12336; // also the drop spotlight's stencil tag
    static constexpr int kDropRimTag = 12337;
    static constexpr int kArrowTag = 12338;
    // Children's z-orders.
    static constexpr int kHintZOrder = 0;
    static constexpr int kShadeZOrder = 5;
    static constexpr int kRimZOrder = 10;
    static constexpr int kArrowZOrder = 20;
    static constexpr int kTextBoxZOrder = 30;
    static constexpr unsigned char kShadeOpacity = 130;
    static constexpr float kAlphaThreshold = 0.7f;
    static constexpr float kTypingInterval = 0.01f;
    // A target not on screen is looked for again this often, and the step
    // skipped after this long, so that the game is never locked.
    static constexpr float kSearchInterval = 0.5f;
    static constexpr float kSearchTimeout = 5.0f;
    static constexpr const char* kArrowKey = "key_shcedule_move_hint_animation";
    static constexpr const char* kUpdateKey = "guidance_update_schedule";
    static constexpr const char* kSearchKey = "guidance_search_target";

    static constexpr const char* kShadePicture = "guidance/shade.png";
    static constexpr const char* kShadowPicture = "guidance/shade_shadow.png";
    static constexpr const char* kClickFile = "guidance/click.csb";
    static constexpr const char* kArrowPicture = "guidance/hint_move.png";
    static constexpr const char* kTextBoxFile = "guidance/Node.csb";
    static constexpr const char* kChineseFont = "fonts/minijiantikatong.TTF";

    // Null when the overlay cannot be built or the table holds no step.
    static GuidanceLayer* create(const char* path);
    ~GuidanceLayer() override;

    bool initWithConfigFile(const char* path);

    // Shows the current step unless it was shown already.
    void updateSchedule(float dt);
    void showHintClick(engine::Vec2 position, int tag, float scale);
    void showHintDragMove(engine::Vec2 start, engine::Vec2 end);
    virtual bool onTouchBegan(engine::Touch* touch, engine::InputEvent* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::InputEvent* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::InputEvent* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::InputEvent* event);
    // The game completed step n (1-based); acts only for the current step.
    virtual void stepComlete(int step);
    void showConversation();
    // Shows the current step after its delay (a call still pending goes on).
    void resumeGuidance();
    void exitGuidance();

    void setEndCallback(std::function<void()> callback) { _endCallback = std::move(callback); }

    // Taken off its scene: a step on show forgets the nodes of that scene and
    // is shown again on the next one.
    void onExit() override;

    int getStepIndex() const { return _stepIndex; }
    std::size_t getStepCount() const { return _steps.size(); }
    GuidanceCfg* getCurrentStep() const { return _currentStep; }
    engine::Node* getTargetNode() const { return _targetNode.get(); }
    engine::Node* getDropNode() const { return _dropNode.get(); }
    engine::Sprite* getSpotlight() const { return _spotlight.get(); }
    engine::Sprite* getSpotlightRim() const { return _spotlightRim; }
    engine::ClippingNode* getClippingNode() const { return _clippingNode; }
    engine::Node* getTextBox() const { return _textBox; }
    engine::TextWidget* getText() const { return _text; }

protected:
    GuidanceLayer() = default;

private:
    void armUpdate(float delay);
    // Finds the step's target (and drop node) and shows its hints; false
    // when a node is not on screen yet.
    bool showTarget();
    void searchAgain();
    void forgetStepNodes();
    void findTargetAgain();
    void skipStep(const char* why);
    void advanceAfterReport();
    void resetSpotlight();
    void park(engine::Node* node) const;
    void stopArrow();
    bool inTarget(engine::Touch* touch) const;
    static void markDone();

    std::function<void()> _endCallback;
    std::vector<std::unique_ptr<GuidanceCfg>> _steps;
    vimbaFramework::CSVParse* _table = nullptr;
    GuidanceCfg* _currentStep = nullptr;
    int _stepIndex = 0;
    int _lastShownIndex = -1;
    bool _stepDone = false;
    engine::LayerColor* _shade = nullptr;
    engine::ClippingNode* _clippingNode = nullptr;
    engine::RefPtr<engine::Sprite> _spotlight;
    engine::Sprite* _spotlightRim = nullptr;
    // Nodes of the scene on show; forgotten when the overlay leaves it.
    engine::RefPtr<engine::Node> _targetNode;
    engine::RefPtr<engine::Node> _dropNode;
    engine::RefPtr<engine::TouchListener> _touchListener;
    engine::Node* _textBox = nullptr;
    engine::RefPtr<engine::Timeline> _textBoxTimeline;
    engine::TextWidget* _text = nullptr;
    int _searchTries = 0;
};

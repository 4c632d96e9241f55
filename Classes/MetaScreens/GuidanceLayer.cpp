/*
 * Steps through the tutorial table, driven by timers, touches and reports from the game. armUpdate
 * waits out a step's delay, updateSchedule then shows its text and target, and a tap, a report, a
 * timed wait or a skip raises _stepIndex and sets up the next step. _lastShownIndex keeps a step
 * from being shown twice, while _targetNode and _stepDone decide whether a touch may pass to the
 * game. After the last step exitGuidance runs the end callback, which may release the overlay, so
 * the entry points that can lead there hold a reference to it first.
 */
#include "MetaScreens/GuidanceLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Floriculture/GroundNode.h"
#include "MetaScreens/GuidanceCfg.h"
#include "MetaScreens/GuidanceController.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/LaunchDelegate.h"
#include "VimbaFramework/Util/Localization.h"
#include "VimbaFramework/Util/VXHelper.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// The arrow's cap insets in "guidance/hint_move.png": its head and tail keep
// their size while the shaft stretches.
const engine::Rect kArrowInsets(0, 28, 51, 30);

engine::Vec2 worldCentre(engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

// The node and all its ancestors are shown, and some of it lies on the screen.
bool onScreen(engine::Node* node) {
    // One hidden ancestor hides the whole subtree, so the node's own flag is not enough.
    for (engine::Node* n = node; n; n = n->parent())
        if (!n->isVisible()) return false;
    const engine::Size size = node->contentSize();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    // All four corners are converted because a turned or scaled parent can make any of them the
    // outermost. Their bounding box is then compared with the screen: a box whose right edge is at
    // x = -5 is off it, one that just touches x = 0 still counts.
    for (const engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(size.width, 0),
                                      engine::Vec2(0, size.height), engine::Vec2(size.width, size.height)}) {
        const engine::Vec2 p = node->convertToWorldSpace(corner);
        if (first || p.x < minX) minX = p.x;
        if (first || p.x > maxX) maxX = p.x;
        if (first || p.y < minY) minY = p.y;
        if (first || p.y > maxY) maxY = p.y;
        first = false;
    }
    const engine::Size screen = vimbaFramework::SCREEN_SIZE;
    return maxX >= 0 && maxY >= 0 && minX <= screen.width && minY <= screen.height;
}

// The path's nodes: names[i] searched in the subtree of the node found for
// names[i - 1] (the node itself first, then its children in order, depth
// first). The first whole match whose last node is on screen wins; the
// overlay's own nodes are never targets.
engine::Node* findPath(engine::Node* node, const std::vector<std::string>& names, std::size_t i,
                       const engine::Node* skip) {
    // An empty path finds nothing, so a step without target names is searched for and skipped like
    // one whose node is absent.
    if (!node || node == skip || i >= names.size()) return nullptr;
    if (node->name() == names[i]) {
        if (i + 1 == names.size()) {
            if (onScreen(node)) return node;
        } else {
            // Names need not be direct children of each other: for {"tray", "item"} any "item" at
            // any depth below a "tray" matches. If that tray has none on screen, the loop further
            // down goes on to look for another "tray".
            for (engine::Node* child : node->children())
                if (engine::Node* found = findPath(child, names, i + 1, skip)) return found;
        }
    }
    for (engine::Node* child : node->children())
        if (engine::Node* found = findPath(child, names, i, skip)) return found;
    return nullptr;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : "/") + name;
    return text;
}

// A drop plot that already holds a flower (or is being sown) takes no seed:
// a seed dragged there earlier, while another step was on show, sowed it.
bool dropRefused(engine::Node* drop) {
    // A drop node that is not a GroundNode is never refused.
    auto* plot = dynamic_cast<GroundNode*>(drop);
    return plot && (!plot->isFree() || plot->isSowing());
}

} // namespace

GuidanceLayer* GuidanceLayer::create(const char* path) {
    auto* layer = new (std::nothrow) GuidanceLayer();
    if (!layer) return nullptr;
    return engine::initCreatedBy(layer, &GuidanceLayer::initWithConfigFile, path);
}

GuidanceLayer::~GuidanceLayer() = default;

bool GuidanceLayer::initWithConfigFile(const char* path) {
    if (!engine::Layer::init()) return false;
    _table = vimbaFramework::CSVParse::create(path ? path : "", false);
    if (_table) {
        // Row 0 is not read as a step, so _steps[0] comes from row 1 and a table with that row
        // alone counts as empty.
        for (uint64_t row = 1; row < _table->getRows(); ++row) {
            auto step = std::make_unique<GuidanceCfg>();
            step->initFromCSV(_table, static_cast<int>(row));
            _steps.push_back(std::move(step));
        }
    }
    _table = nullptr;
    if (_steps.empty()) {
        engine::log("GuidanceLayer: no tutorial steps in '%s'", path ? path : "");
        return false;
    }

    _spotlight = engine::Sprite::create(kShadePicture);
    // An empty sprite stands in for a picture that fails to load, so later code can move and scale
    // it without a null check.
    if (!_spotlight) _spotlight = engine::Sprite::create();
    park(_spotlight.get());
    _spotlightRim = engine::Sprite::create(kShadowPicture);
    if (!_spotlightRim) _spotlightRim = engine::Sprite::create();
    // The rim is a child and owned by this layer, while the spotlight serves only as a stencil and
    // is held through its RefPtr.
    addChild(_spotlightRim, kRimZOrder);
    park(_spotlightRim);

    const engine::Size screen = vimbaFramework::SCREEN_SIZE;
    _shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, kShadeOpacity), screen.width, screen.height);
    _clippingNode = engine::ClippingNode::create();
    _clippingNode->addChild(_shade);
    _clippingNode->setStencil(_spotlight.get());
    _clippingNode->setAlphaThreshold(kAlphaThreshold);
    // Inverted clipping draws the shade everywhere but inside the stencil, which is what makes the
    // spotlight a hole. With the stencil parked, the whole screen is dark.
    _clippingNode->setInverted(true);
    addChild(_clippingNode, kShadeZOrder);

    _touchListener = engine::TouchListener::create();
    // Touches are swallowed from the start, before the first step has a target; onTouchBegan then
    // decides again for each touch.
    _touchListener->setSwallowTouches(true);
    _touchListener->onBegan = [this](engine::Touch* t, engine::InputEvent* e) { return onTouchBegan(t, e); };
    _touchListener->onMoved = [this](engine::Touch* t, engine::InputEvent* e) { onTouchMoved(t, e); };
    _touchListener->onEnded = [this](engine::Touch* t, engine::InputEvent* e) { onTouchEnded(t, e); };
    _touchListener->onCancelled = [this](engine::Touch* t, engine::InputEvent* e) { onTouchCancelled(t, e); };
    engine::Director::instance().input().addListener(_touchListener.get(), this);

    _stepIndex = 0;
    _currentStep = _steps[0].get();
    armUpdate(_currentStep->getDelayTime());
    return true;
}

void GuidanceLayer::armUpdate(float delay) {
    // The fixed key lets resumeGuidance see that a call is pending and exitGuidance cancel it.
    scheduleOnce([this](float dt) { updateSchedule(dt); }, delay, kUpdateKey);
}

void GuidanceLayer::park(engine::Node* node) const {
    const engine::Size screen = vimbaFramework::SCREEN_SIZE;
    // Hides the node by moving it far outside: on a 1000 x 600 screen it goes to (2000, 1200). It
    // stays in place as stencil or child, ready for the next step.
    node->setPosition(engine::Vec2(2 * screen.width, 2 * screen.height));
}

void GuidanceLayer::updateSchedule(float) {
    // resumeGuidance can arm a call for a step that is already on show; without this test its
    // hints would be added a second time.
    if (_stepIndex == _lastShownIndex) return;
    if (_stepIndex < 0 || static_cast<std::size_t>(_stepIndex) >= _steps.size()) return;
    engine::RefPtr<GuidanceLayer> keep(this);
    _stepDone = false;
    _lastShownIndex = _stepIndex;
    _currentStep = _steps[static_cast<std::size_t>(_stepIndex)].get();
    showConversation();

    // A timed step looks for no target, so _targetNode stays null and touches are swallowed while
    // it waits.
    if (_currentStep->getEvent() == GuidanceCfg::EVENT_TIMED) {
        // The text stays on for the next step's delay; that step then shows at once.
        ++_stepIndex;
        // The wait uses the delay of the following step. After the last step there is none, so
        // _currentStep stays and its own delay runs before the tutorial ends.
        if (static_cast<std::size_t>(_stepIndex) < _steps.size())
            _currentStep = _steps[static_cast<std::size_t>(_stepIndex)].get();
        runAction(engine::act::sequence(
            {engine::act::delay(_currentStep->getDelayTime()), engine::act::call([this]() {
                 // exitGuidance may release the layer while this action is still running on it.
                 engine::RefPtr<GuidanceLayer> keepAlive(this);
                 if (static_cast<std::size_t>(_stepIndex) < _steps.size())
                     updateSchedule(0);
                 else
                     exitGuidance();
             })}));
        return;
    }
    if (!showTarget()) {
        _searchTries = 0;
        schedule([this](float) { searchAgain(); }, kSearchKey, kSearchInterval);
    }
}

// Looks up everything the step needs before it adds any hint, so a call that returns false has
// changed nothing and can be repeated. True means that no further search is needed, either because
// the step is on show or because it was skipped.
bool GuidanceLayer::showTarget() {
    engine::Node* scene = engine::Director::instance().runningScene();
    engine::Node* target = findPath(scene, _currentStep->getTargetNodeNames(), 0, this);
    if (!target) return false;
    const bool stencil = _currentStep->getNeedMoveStencil() != 0;
    const bool drag = _currentStep->getEvent() == GuidanceCfg::EVENT_MOVE;
    engine::Node* drop = nullptr;
    // A second node is looked up only for a drag whose step also moves the spotlight; other steps
    // get the target's hint alone.
    if (drag && stencil) {
        drop = findPath(scene, _currentStep->getEndNodeNames(), 0, this);
        if (!drop) return false;
        if (dropRefused(drop)) {
            skipStep("its drop node already holds a flower");
            // skipStep has already moved on to the next step, so true keeps the caller from
            // starting a search for the old one.
            return true;
        }
    }

    _targetNode = target;
    const engine::Vec2 centre = worldCentre(target);
    showHintClick(centre, kTargetHintTag, 1.0f);
    // Without this flag the spotlight stays where an earlier step left it.
    if (stencil) {
        const engine::Size size = target->contentSize();
        const engine::Size light = _spotlight->contentSize();
        float scale = 1;
        // The larger ratio makes the light cover the target both ways, and the factor 2 leaves a
        // margin. A 100 x 60 target under a 200 x 200 picture gives 2 * max(0.5, 0.3) = 1. A
        // picture without size keeps scale 1 and avoids a division by zero.
        if (light.width > 0 && light.height > 0)
            scale = 2 * std::max(size.width / light.width, size.height / light.height);
        _spotlight->setScale(scale);
        _spotlight->setPosition(centre);
        _spotlightRim->setScale(scale);
        _spotlightRim->setPosition(centre);
    }
    if (drop) {
        _dropNode = drop;
        const engine::Vec2 dropCentre = worldCentre(drop);
        showHintClick(dropCentre, kDropHintTag, 1.0f);
        // The drop light keeps the picture's own size; only the target's light is scaled.
        engine::Sprite* dropLight = engine::Sprite::create(kShadePicture);
        if (dropLight) {
            dropLight->setPosition(dropCentre);
            dropLight->setTag(kDropHintTag);
            _clippingNode->addStencil(dropLight);
        }
        if (engine::Sprite* dropRim = engine::Sprite::create(kShadowPicture)) {
            dropRim->setPosition(dropCentre);
            addChild(dropRim, kRimZOrder, kDropRimTag);
        }
        showHintDragMove(centre, dropCentre);
    }
    return true;
}

void GuidanceLayer::searchAgain() {
    engine::RefPtr<GuidanceLayer> keep(this);
    if (showTarget()) {
        unschedule(kSearchKey);
        return;
    }
    // The count is raised first, so the tenth failed search gives 10 * 0.5 = 5.0 and skips the
    // step.
    if (++_searchTries * kSearchInterval >= kSearchTimeout) skipStep("no node of its path is on screen");
}

void GuidanceLayer::skipStep(const char* why) {
    engine::RefPtr<GuidanceLayer> keep(this);
    // The search must stop before the index moves, or it would go on looking with the next step's
    // names before that step is shown.
    unschedule(kSearchKey);
    const std::string target = joined(_currentStep->getTargetNodeNames());
    const std::string drop = joined(_currentStep->getEndNodeNames());
    engine::log("GuidanceLayer: step %d ('%s' to '%s') skipped: %s", _stepIndex + 1, target.c_str(),
                drop.c_str(), why);
    // Counted as completed: from the fifth step on the tutorial is done.
    if (_stepIndex + 1 > 4) markDone();
    _stepDone = true;
    advanceAfterReport();
}

void GuidanceLayer::markDone() {
    engine::Settings& settings = engine::Settings::instance();
    settings.setBool(KEY_INIT_GUIDANCE, true);
    settings.flush();
}

// Clears both lights before a step that places its own. The drop light and its rim are removed
// because showTarget creates new ones each time, while the main light and rim are only parked and
// reused.
void GuidanceLayer::resetSpotlight() {
    park(_spotlight.get());
    park(_spotlightRim);
    removeChildByTag(kDropRimTag);
    _clippingNode->removeStencilByTag(kDropHintTag);
    _dropNode = nullptr;
}

void GuidanceLayer::stopArrow() {
    // The timer goes together with the sprite: its state holds a reference to the arrow and would
    // keep it alive and moving after removal.
    unschedule(kArrowKey);
    removeChildByTag(kArrowTag);
}

void GuidanceLayer::showConversation() {
    if (!_currentStep) return;
    const std::string desc = _currentStep->getDescrition();
    // A text shorter than two bytes means that the step has nothing to say, and the box of an
    // earlier step is hidden.
    if (desc.size() < 2) {
        if (_textBox) _textBox->setVisible(false);
        return;
    }
    // The box is built once and reused by later steps. If loading fails, the next step with a text
    // tries again.
    if (!_textBox) {
        _textBox = engine::LayoutReader::load(kTextBoxFile);
        if (!_textBox) return;
        addChild(_textBox, kTextBoxZOrder);
        _textBoxTimeline = engine::LayoutReader::loadTimeline(kTextBoxFile);
        engine::LayoutReader::layout(_textBox);
        if (_textBoxTimeline) {
            _textBox->runAction(_textBoxTimeline.get());
            _textBoxTimeline->play("in", false);
        }
        _text = VXHelper::getInstance()->findViewByName<engine::TextWidget>(_textBox, "Text_1");
        if (_text && vimbaFramework::Localization::getInstance()->getLanguageCode() == "zh")
            _text->setFontName(kChineseFont);
    } else if (_currentStep->getIsShowDescAnimation() && _textBoxTimeline) {
        _textBoxTimeline->play("in", false);
    }
    _textBox->setVisible(true);
    if (_text) _text->setStringTyped(desc, kTypingInterval);

    // Stays zero when the background node is not found, and the placement below then works as for
    // a box without size.
    engine::Size box;
    if (engine::Node* bg = StudioLayer::findViewByName<engine::Node*>(_textBox, "hint_bg_1"))
        box = bg->contentSize();
    const engine::Size screen = vimbaFramework::SCREEN_SIZE;
    // The first entry places the box across, the second up. On a 1000 x 600 screen a 400 x 100 box
    // with "C" and "T" lands at x = 500 - 200 = 300 and y = 600 - 100 - 80 = 420. Any other first
    // entry means the left edge at (20, 0), and any other second entry keeps the height chosen by
    // the first.
    const std::vector<std::string> layout = _currentStep->getLayout();
    const std::string across = layout.size() > 0 ? layout[0] : "";
    const std::string up = layout.size() > 1 ? layout[1] : "";
    engine::Vec2 at(20, 0);
    if (across == "C") {
        at = engine::Vec2(screen.width * 0.5f - box.width * 0.5f, 80);
    } else if (across == "R") {
        at = engine::Vec2(screen.width - box.width, 80);
    }
    if (up == "C") {
        at.y = screen.height * 0.5f - box.height * 0.5f;
    } else if (up == "T") {
        at.y = screen.height - box.height - 80;
    }
    _textBox->setPosition(at);
}

void GuidanceLayer::showHintClick(engine::Vec2 position, int tag, float) {
    engine::Node* hint = engine::LayoutReader::load(kClickFile);
    if (!hint) return;
    engine::Timeline* timeline = engine::LayoutReader::loadTimeline(kClickFile);
    engine::LayoutReader::layout(hint);
    if (timeline) hint->runAction(timeline);
    addChild(hint, kHintZOrder);
    // The tag is how the hint is found again for removal when the step ends or its nodes are
    // forgotten.
    hint->setTag(tag);
    hint->setPosition(position);
    if (timeline) timeline->play("animation0", true);
}

void GuidanceLayer::showHintDragMove(engine::Vec2 start, engine::Vec2 end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    engine::NineSliceSprite* arrow = engine::NineSliceSprite::create(kArrowPicture, kArrowInsets);
    if (!arrow) return;
    arrow->setAnchorPoint(engine::Vec2(0, 0.5f));
    addChild(arrow, kArrowZOrder, kArrowTag);
    // Read before any stretching, as the width the arrow shrinks back to.
    const engine::Size initial = arrow->contentSize();
    // Turned towards the end in any direction; equal points give 0.
    arrow->setRotation(-std::atan2(dy, dx) * kDegreesPerRadian);
    arrow->setPosition(start);

    struct Sweep {
        bool shrinking = false;
        engine::RefPtr<engine::NineSliceSprite> arrow;
        engine::Vec2 end;
        engine::Size initial;
        engine::Vec2 start;
        float length = 0;
    };
    // The state is shared because the timer's callback must keep it from one tick to the next. Its
    // reference also keeps the arrow valid until the timer is unscheduled.
    auto sweep = std::make_shared<Sweep>();
    sweep->arrow = arrow;
    sweep->end = end;
    sweep->initial = initial;
    sweep->start = start;
    sweep->length = length;
    schedule(
        [sweep](float) {
            engine::NineSliceSprite* a = sweep->arrow.get();
            engine::Size size = a->contentSize();
            // Growing is anchored at the start, so the head travels towards the drop node by 10 a
            // tick. With a first width of 50 and a length of 75 it goes 60, 70, 80 and then turns
            // round. If the nodes are closer than the picture is wide, it never grows and only
            // changes sides.
            if (!sweep->shrinking) {
                a->setAnchorPoint(engine::Vec2(0, 0.5f));
                a->setPosition(sweep->start);
                if (size.width >= sweep->length)
                    sweep->shrinking = true;
                else
                    size.width += 10;
                a->setOpacity(255);
                a->setPreferredSize(size);
            } else {
                // Shrinking is anchored at the end, so the tail follows the head. In the same
                // example the width goes from 80 to 60 to 40, and 40 is below the first width, so
                // growing starts again.
                a->setAnchorPoint(engine::Vec2(1, 0.5f));
                a->setPosition(sweep->end);
                if (size.width <= sweep->initial.width)
                    sweep->shrinking = false;
                else
                    size.width -= 20;
                a->setPreferredSize(size);
                // Fades from 255 in steps of 10 and stops at 15, which keeps the value from
                // wrapping below zero; growing sets it back to 255.
                if (a->opacity() > 20) a->setOpacity(static_cast<uint8_t>(a->opacity() - 10));
            }
        },
        kArrowKey);
}

// Tests a rectangle in world coordinates, borders included: a target with its origin at (100, 50)
// and a size of 80 x 40 takes x from 100 to 180 and y from 50 to 90.
bool GuidanceLayer::inTarget(engine::Touch* touch) const {
    if (!_targetNode || !touch) return false;
    const engine::Vec2 origin = _targetNode->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Size size = _targetNode->contentSize();
    const engine::Vec2 p = touch->location();
    return p.x >= origin.x && p.x <= origin.x + size.width && p.y >= origin.y &&
           p.y <= origin.y + size.height;
}

bool GuidanceLayer::onTouchBegan(engine::Touch* touch, engine::InputEvent*) {
    // A node that no longer runs has left its scene. The target is looked up again before this
    // touch is judged, so that the touch is compared with the node now on screen.
    if (_targetNode && !_stepDone && (!_targetNode->isRunning() || (_dropNode && !_dropNode->isRunning()))) {
        engine::RefPtr<GuidanceLayer> keep(this);
        findTargetAgain();
    }
    // Without a target, or between two steps, no touch may reach the game. The test comes after
    // the renewed search, which can leave _targetNode null.
    if (!_targetNode || _stepDone)
        _touchListener->setSwallowTouches(true);
    else
        _touchListener->setSwallowTouches(!inTarget(touch));
    // The touch is claimed even when it is let through, because onTouchEnded must still see its
    // release.
    return true;
}

void GuidanceLayer::onTouchMoved(engine::Touch*, engine::InputEvent*) {}

void GuidanceLayer::onTouchCancelled(engine::Touch*, engine::InputEvent*) {}

void GuidanceLayer::onTouchEnded(engine::Touch* touch, engine::InputEvent*) {
    if (!_targetNode || _stepDone) return;
    // For a widget the tap counts only if the widget is still highlighted at the release;
    // otherwise the step stays as it is.
    if (auto* widget = dynamic_cast<engine::Widget*>(_targetNode.get()); widget && !widget->isHighlighted()) {
        _touchListener->setSwallowTouches(true);
        return;
    }
    // A drag is completed by the game's report through stepComlete, not by lifting the finger.
    if (_currentStep->getEvent() == GuidanceCfg::EVENT_MOVE) return;
    if (!inTarget(touch)) return;

    engine::RefPtr<GuidanceLayer> keep(this);
    ++_stepIndex;
    // The index is already raised here: finishing the fifth step takes it from 4 to 5 and marks
    // the tutorial done, finishing the fourth gives 4 and does not.
    if (_stepIndex > 4) markDone();
    // Keeps a second tap from counting before the next step is shown.
    _stepDone = true;
    if (static_cast<std::size_t>(_stepIndex) < _steps.size()) {
        _currentStep = _steps[static_cast<std::size_t>(_stepIndex)].get();
        removeChildByTag(kTargetHintTag);
        if (_currentStep->getNeedMoveStencil()) resetSpotlight();
        _targetNode = nullptr;
        armUpdate(_currentStep->getDelayTime());
    } else if (_endCallback) {
        exitGuidance();
    }
}

void GuidanceLayer::stepComlete(int step) {
    // Reports count from 1 and the index from 0, so report 3 acts while _stepIndex is 2. The same
    // report repeated finds the index at 3 and is ignored, as is one for a step the tap has
    // already completed.
    if (step != _stepIndex + 1) return;
    engine::RefPtr<GuidanceLayer> keep(this);
    unschedule(kSearchKey);
    advanceAfterReport();
}

void GuidanceLayer::advanceAfterReport() {
    ++_stepIndex;
    if (static_cast<std::size_t>(_stepIndex) >= _steps.size()) {
        exitGuidance();
        return;
    }
    // The next step is read before the clean-up because its flag decides whether the spotlight
    // moves or stays.
    _currentStep = _steps[static_cast<std::size_t>(_stepIndex)].get();
    removeChildByTag(kDropHintTag);
    if (_currentStep->getNeedMoveStencil()) resetSpotlight();
    stopArrow();
    removeChildByTag(kTargetHintTag);
    // Until the next step finds its own target, a null target keeps touches swallowed.
    _targetNode = nullptr;
    armUpdate(_currentStep->getDelayTime());
}

void GuidanceLayer::resumeGuidance() {
    // A pending call keeps its remaining delay instead of starting over.
    if (isScheduled(kUpdateKey) || !_currentStep) return;
    armUpdate(_currentStep->getDelayTime());
}

void GuidanceLayer::exitGuidance() {
    engine::RefPtr<GuidanceLayer> keep(this);
    if (_textBox) _textBox->stopAllActions();
    _textBoxTimeline = nullptr;
    unschedule(kUpdateKey);
    unschedule(kSearchKey);
    // These pointers do not own the box, which stays a child of the layer until the layer itself
    // goes.
    _textBox = nullptr;
    _text = nullptr;
    if (_endCallback) {
        // The callback runs from a copy, since it may replace or clear _endCallback while it is
        // being called.
        std::function<void()> callback = _endCallback;
        callback();
    }
}

// Drops everything tied to the nodes on show but leaves the main spotlight in place, because
// showTarget moves it when the step is shown again.
void GuidanceLayer::forgetStepNodes() {
    unschedule(kSearchKey);
    stopArrow();
    removeChildByTag(kTargetHintTag);
    removeChildByTag(kDropHintTag);
    removeChildByTag(kDropRimTag);
    _clippingNode->removeStencilByTag(kDropHintTag);
    _targetNode = nullptr;
    _dropNode = nullptr;
}

void GuidanceLayer::findTargetAgain() {
    // The scene replaced the target (a tray rebuilding its items): the step
    // stays on show and looks for a node of its path again.
    forgetStepNodes();
    if (!showTarget()) {
        // The count starts over, so a replaced target gets the full search time again.
        _searchTries = 0;
        schedule([this](float) { searchAgain(); }, kSearchKey, kSearchInterval);
    }
}

void GuidanceLayer::onExit() {
    engine::Layer::onExit();
    // A step whose delay is still running has an index other than the last one shown and needs no
    // reset; neither does a timed step, which has already moved the index on.
    const bool onShow = _lastShownIndex == _stepIndex && !_stepDone && _currentStep &&
                        _currentStep->getEvent() != GuidanceCfg::EVENT_TIMED;
    if (!onShow) return;
    // The step's nodes belong to the scene being left: forget them and show
    // the step again on the next scene.
    forgetStepNodes();
    // No step has the index -1, so the next updateSchedule shows this step anew, text included.
    _lastShownIndex = -1;
}

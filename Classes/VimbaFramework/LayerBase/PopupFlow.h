// The one way every popup and dialog comes on stage, takes its closing press
// and leaves. A popup adds only what is its own: its texts, what its buttons
// report or pay, and when.
//
//   show   engine::Scene* scene = PopupFlow::runningScene("Foo::show no running scene for %d", id);
//          if (!scene) return nullptr;              // logged and skipped, nothing built
//          Foo* popup = create(...); scene->addChild(popup, PopupFlow::kTopZOrder);
//   in     PopupFlow::playIn(_timeline);            // "in", then the pop sound
//          PopupFlow::playIn(_timeline, PopupFlow::kPopSound, PopupFlow::SOUND_BEFORE_IN);
//   press  engine::Button* button = _flow.closingPress(sender, type);
//          if (!button) return;                     // not an ended press, or already closing
//   close  if (!_flow.beginClosing()) return;       // only the first close acts
//          report to the caller (before "out", or after the removal: the popup's own order);
//          PopupFlow::playOutAndRemove(this, _timeline, afterRemoval);
#pragma once

#include <functional>

namespace engine {
class Button;
class Node;
class Ref;
class Scene;
class Timeline;
} // namespace engine

class PopupFlow {
public:
    // The z-order of a popup above everything else on the scene.
    static constexpr int kTopZOrder = 2147483647;
    static constexpr const char* kPopSound = "sound/ui/bt_pop.mp3";

    enum SoundAt {
        SOUND_AFTER_IN,  // the message and question dialogs
        SOUND_BEFORE_IN, // the price dialog, the collected-item popup
    };

    // The running scene to show a popup on; null after logging the line
    // (printf-style) when no scene is running.
    static engine::Scene* runningScene(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // The entrance: "in" once on the timeline (when there is one) and the
    // sound (none when null), before or after "in" starts.
    static void playIn(engine::Timeline* timeline, const char* sound = kPopSound,
                       SoundAt when = SOUND_AFTER_IN);

    // The button of a finished press (touch type ended) while the popup is not
    // closing; null for any other touch or sender, and once closing, so that a
    // popup reports and pays once.
    engine::Button* closingPress(engine::Ref* sender, int type) const;
    // True on the first call only: the popup closes from then on.
    bool beginClosing();
    bool isClosing() const { return _closing; }
    // Open again (a popup object that shows one popup after another).
    void reset() { _closing = false; }

    // Plays "out" on the timeline and calls finish once at its last frame;
    // calls finish at once when there is no timeline or it has no "out".
    // True when the animation was started.
    static bool playOutThen(engine::Timeline* timeline, std::function<void()> finish);
    // playOutThen with the removal of the popup (with cleanup) as the finish,
    // then afterRemoval when given. The popup is kept alive until both ran.
    static bool playOutAndRemove(engine::Node* popup, engine::Timeline* timeline,
                                 std::function<void()> afterRemoval = nullptr);

    // For a popup that only plays its entrance (the amount popup): runs the
    // layout file's timeline on the popup, plays "in" and removes the popup
    // at its last frame; removes it at once when the file has no "in".
    static void playInAndRemove(engine::Node* popup, const char* layoutFile);

private:
    bool _closing = false;
};

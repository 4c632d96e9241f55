// How the dialogs and popups come on stage, take a press and leave: the
// message, question and price dialogs, the store, the garden's popups, the
// collected-item notice and the amount popups of a purchase or a reward.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
class Ref;
class Timeline;
} // namespace engine

namespace metascreens {

// The entrance of a dialog: "in" on the timeline (when there is one) and the
// pop sound.
void playInWithPopSound(engine::Timeline* timeline);

// The button of a finished press (touch type ended) on a dialog that is not
// closing; null for any other touch, sender or a closing dialog, which
// ignores presses so that it reports and pays once.
engine::Button* endedPress(engine::Ref* sender, int type, bool closing);

// For a popup just loaded from the layout: runs the layout's timeline on it,
// plays "in" and removes the popup at its end; removes it at once when the
// layout has no "in".
void playInAndRemove(engine::Node* popup, const std::string& layoutFile);

// Plays "out" on the timeline and calls finish once at its last frame; calls
// finish at once when there is no timeline or it has no "out". True when the
// animation was started.
bool playOutThen(engine::Timeline* timeline, std::function<void()> finish);
// playOutThen with removing the layer (and cleaning it up) as the finish.
bool playOutAndRemove(engine::Node* layer, engine::Timeline* timeline);

} // namespace metascreens

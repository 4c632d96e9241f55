// How a dialog or popup leaves the stage: its layout's "out" animation, then
// what the screen does at its end (usually removing itself). The message,
// question and price dialogs, the store and the garden's popups close this way.
#pragma once

#include <functional>

namespace engine {
class Node;
class Timeline;
} // namespace engine

namespace metascreens {

// Plays "out" on the timeline and calls finish once at its last frame; calls
// finish at once when there is no timeline or it has no "out". True when the
// animation was started.
bool playOutThen(engine::Timeline* timeline, std::function<void()> finish);
// playOutThen with removing the layer (and cleaning it up) as the finish.
bool playOutAndRemove(engine::Node* layer, engine::Timeline* timeline);

} // namespace metascreens

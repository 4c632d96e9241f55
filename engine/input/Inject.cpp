// The input injector: feeds touches and keys to the director's dispatcher as
// a device would, for tests and the command-line player.
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

namespace engine {
namespace inject {

namespace {
InputDispatcher& dispatcher() { return Director::instance().input(); }

// Zero or negative n runs no frame, so a drag with framesPerStep 0 sends its events back to back.
void tickFrames(int n) {
    Director& director = Director::instance();
    for (int i = 0; i < n; ++i) director.tick(static_cast<float>(director.frameInterval()));
}
} // namespace

void touchBegan(Vec2 p, int id) { dispatcher().dispatchTouch(TouchPhase::Began, id, p); }
void touchMoved(Vec2 p, int id) { dispatcher().dispatchTouch(TouchPhase::Moved, id, p); }
void touchEnded(Vec2 p, int id) { dispatcher().dispatchTouch(TouchPhase::Ended, id, p); }
void touchCancelled(Vec2 p, int id) { dispatcher().dispatchTouch(TouchPhase::Cancelled, id, p); }

void tap(Vec2 p) {
    touchBegan(p);
    touchEnded(p);
}

// With steps 4 and x going from 0 to 100, the moves land at 25, 50, 75 and 100. Frames tick before
// each move and once more before the end, so framesPerStep 2 gives 10 frames. With steps at zero
// or below no move is sent and the division is not reached.
void drag(Vec2 from, Vec2 to, int steps, int framesPerStep) {
    touchBegan(from);
    for (int i = 1; i <= steps; ++i) {
        tickFrames(framesPerStep);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMoved(from + (to - from) * t);
    }
    tickFrames(framesPerStep);
    touchEnded(to);
}

void keyPressed(int keyCode) { dispatcher().dispatchKey(keyCode, true); }
void keyReleased(int keyCode) { dispatcher().dispatchKey(keyCode, false); }

// Each dispatch makes its own event object, so a handler that stops the press does not stop the
// release.
void backKey() {
    keyPressed(KEY_BACK);
    keyReleased(KEY_BACK);
}

} // namespace inject
} // namespace engine

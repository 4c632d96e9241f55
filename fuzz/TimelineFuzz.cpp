// Layout timelines: the input's node tree and timeline are read from text,
// the timeline runs on the tree and plays each of its animations, looping
// and not, through frame events and last-frame callbacks.
#include <cstdint>
#include <string>

#include "FuzzStage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"

using engine::LayoutReader;
using engine::Timeline;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_stage::setUp();
    for (const char* picture : {"btn_blue.png", "btn_red.png"})
        fuzz_stage::copyFromProject(std::string("tests/engine/ui/fixtures/ui/") + picture,
                                    std::string("ui/") + picture);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto timeline = LayoutReader::timelineFromText(text, "fuzz.csb");
    // Leaves before any node is made, so there is nothing to clear.
    if (!timeline) return 0;
    engine::Node* root = LayoutReader::loadFromText(text, "fuzz.csb");
    // A timeline can load where the tree does not; it then runs on a bare node that has none of
    // the children it may name.
    if (!root) root = engine::Node::create();
    fuzz_stage::scene()->addChild(root);
    Timeline* player = Timeline::create(timeline);
    int events = 0;
    // The callback refers to a local, so the player must not fire it after this function returns;
    // clear takes root off the stage before that.
    player->setFrameEventCallback([&events](engine::Node*, const std::string&, int) { ++events; });
    root->runAction(player);
    for (std::size_t i = 0; i < timeline->animations.size() && i < 8; ++i) {
        // The first animation runs once, the second loops, and so on in turn.
        const bool loop = i % 2 == 1;
        player->setLastFrameCallback([player, loop] {
            // Clears the callback from within itself. That may destroy this lambda, so nothing
            // captured may be read after the call.
            if (!loop) player->clearLastFrameCallback();
        });
        player->play(timeline->animations[i].name, loop);
        fuzz_stage::frames(3);
    }
    // Jumps to the middle and loops from there, rather than starting at an animation's first
    // frame.
    player->gotoFrameAndPlay(timeline->duration / 2, true);
    fuzz_stage::frames(2);
    // Pausing on the last frame first means playRange has to start a stopped player again and take
    // it back to frame 0.
    player->gotoFrameAndPause(timeline->duration);
    player->playRange(0, timeline->duration, false);
    fuzz_stage::frames(2);
    fuzz_stage::draw(root);
    fuzz_stage::clear();
    return 0;
}

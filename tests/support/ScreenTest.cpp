/*
 * Acts on a screen through injected touches and reads back its texts and sounds. Taps and drags
 * aim at world positions from centreOf, playToEnd ticks as many frames as framesOf finds in the
 * layout's timeline, and effectsPlayed filters the audio player's call log, which clearEffects
 * empties.
 */
#include "ScreenTest.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"

namespace testing_support {

engine::Vec2 ScreenTest::centreOf(engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void ScreenTest::tapNode(engine::Node* node) {
    // A failed ASSERT returns from this helper only, so the calling test runs on.
    ASSERT_NE(node, nullptr);
    engine::inject::tap(centreOf(node));
}

void ScreenTest::dragNode(engine::Node* from, engine::Node* to, int steps) {
    // Checked here because centreOf dereferences the node before the other overload runs.
    ASSERT_NE(to, nullptr);
    dragNode(from, centreOf(to), steps);
}

void ScreenTest::dragNode(engine::Node* from, engine::Vec2 to, int steps) {
    ASSERT_NE(from, nullptr);
    engine::inject::drag(centreOf(from), to, steps);
}

std::string ScreenTest::textOf(engine::Node* root, const std::string& name) {
    auto* text = find<engine::TextWidget>(root, name);
    return text ? text->string() : "<none>";
}

std::vector<std::string> ScreenTest::effectsPlayed() {
    std::vector<std::string> paths;
    const std::string prefix = "playEffect ";
    for (const std::string& call : engine::AudioPlayer::instance().calls()) {
        if (call.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = call.substr(prefix.size());
        // "playEffect a.mp3 loop=0" yields "a.mp3"; without " loop=" the whole rest is kept.
        paths.push_back(rest.substr(0, rest.find(" loop=")));
    }
    return paths;
}

void ScreenTest::clearEffects() { engine::AudioPlayer::instance().clearCalls(); }

int ScreenTest::framesOf(const std::string& layoutFile, const std::string& animation) {
    engine::RefPtr<engine::Timeline> timeline(engine::LayoutReader::loadTimeline(layoutFile));
    // The range points into the timeline, which the RefPtr above keeps alive while it is read.
    // Frames 10 to 40 give 30, and 5 to 5 gives 1.
    const engine::TimelineAnimation* range = timeline ? timeline->animation(animation) : nullptr;
    if (!range) {
        ADD_FAILURE() << "no animation '" << animation << "' in the timeline of '" << layoutFile << "'";
        return 0;
    }
    // A timeline steps one frame a tick; a one-frame animation ends on its first.
    return std::max(range->end - range->start, 1);
}

void ScreenTest::playToEnd(const std::string& layoutFile, const std::string& animation) {
    // A missing animation gives 0, so nothing is ticked after the recorded failure.
    frames(framesOf(layoutFile, animation));
}

} // namespace testing_support

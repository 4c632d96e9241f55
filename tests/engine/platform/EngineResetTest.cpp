// The engine thread's checks and the one reset of every engine singleton.
#include <gtest/gtest.h>

#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

#include "EngineTest.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/EngineReset.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

class EngineResetTest : public testing_support::EngineTest {};

// Runs fn on a thread of the given name and waits for it.
template <class Fn>
void onThreadNamed(const char* name, Fn fn) {
    // The closure is copied into the thread, but what it captures by reference belongs to the
    // caller; joining before return keeps those variables alive while it runs. Linux limits a
    // thread name to 15 characters, and a longer one would not be set.
    std::thread thread([name, fn] {
        pthread_setname_np(pthread_self(), name);
        fn();
    });
    thread.join();
}

// Settings, notifications and scene changes called from another thread are
// logged in debug builds with the caller's thread, and still done; on the
// engine thread nothing is logged.
TEST_F(EngineResetTest, EngineThreadCallsFromAnotherThreadAreLoggedWithTheCallersThread) {
    engine::Director& director = engine::Director::instance();
    director.runWithScene(engine::Scene::create());
    engine::Notifications::instance().observe(this, "ping", [](engine::Ref*) {});
    // Capture starts after the scene and observer are set up, so only the calls below are counted.
    engine::LogCapture log;
    engine::Settings::instance().setInt("here", 1);
    engine::Notifications::instance().post("ping");
    EXPECT_TRUE(engine::isEngineThread());
    EXPECT_TRUE(log.lines().empty());

    // The scene is created on the engine thread, so the other thread makes just the three calls
    // whose log lines are expected.
    engine::Scene* pushed = engine::Scene::create();
    bool offThread = true;
    onThreadNamed("callback", [&] {
        offThread = !engine::isEngineThread();
        engine::Settings::instance().setInt("there", 2);
        engine::Notifications::instance().post("ping");
        director.pushScene(pushed);
    });
    EXPECT_TRUE(offThread);
    EXPECT_EQ(engine::Settings::instance().getInt("there"), 2);
    // pushScene leaves the scene pending, so its effect can be checked without running a frame.
    EXPECT_EQ(director.pendingScene(), pushed);
    const std::vector<std::string> lines = log.lines();
#ifdef NDEBUG
    EXPECT_TRUE(lines.empty());
#else
    const char* const expected[] = {"Settings: a write", "Notifications::post", "Director::pushScene"};
    // The loop indexes three lines, so a wrong count has to end the test first.
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[i]);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the text after the bracket is left open.
        EXPECT_EQ(lines[i].rfind(std::string(expected[i]) +
                                     " must run on the engine thread: called from thread 'callback' (",
                                 0),
                  0u);
    }
#endif
}

TEST_F(EngineResetTest, ResetAllStartsTheEngineAfresh) {
    engine::Director& director = engine::Director::instance();
    director.runWithScene(engine::Scene::create());
    frames(1);
    // Each singleton needs something to lose, or the checks after resetAll would pass on an engine
    // that was empty all along.
    ASSERT_NE(engine::TextureCache::instance().load("ui/public/btn_close.png"), nullptr);
    int heard = 0;
    engine::Notifications::instance().observe(this, "ping", [&heard](engine::Ref*) { ++heard; });
    engine::AudioPlayer::instance().playEffect("sound/a.mp3");
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt("saved", 5);
    ASSERT_TRUE(settings.flush());
    // Only flushed values can come back: saved reached the file, while unsaved was set after the
    // flush and is dropped.
    settings.setInt("unsaved", 6);

    engine::resetAll();
    // director and settings were bound before the reset, so resetAll has to clear these singletons
    // in place; destroying them would leave the references dangling.
    EXPECT_EQ(director.runningScene(), nullptr);
    EXPECT_EQ(director.sceneStackSize(), 0u);
    EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
    engine::Notifications::instance().post("ping");
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(engine::AudioPlayer::instance().calls().empty());
    EXPECT_EQ(settings.getInt("saved"), 5) << "the file stays";
    EXPECT_FALSE(settings.has("unsaved"));
}

} // namespace

/*
 * Keeps one folder, one scene and one canvas for the whole process, and every input shares them.
 * setUp fills all three, and the other functions use them unchecked, so it has to run before them.
 * A target then writes its input, adds nodes to the scene, ticks and draws them, and ends with
 * clear. That call empties the scene but leaves the files in the folder.
 */
#include "FuzzStage.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace fuzz_stage {

namespace {

std::string gFolder;
engine::Scene* gScene = nullptr;
engine::RenderTarget* gCanvas = nullptr;

} // namespace

const std::string& setUp() {
    engine::setLogSink([](const std::string&) {});
    std::string pattern = (std::filesystem::temp_directory_path() / "gardenrobe-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    gFolder = pattern + "/";
    // A fixed time and zone let an input that is run again see the same clock.
    engine::Clock::setFixedSeconds(1767225600); // 2026-01-01 00:00:00 UTC
    engine::Clock::setTimeZoneOffset(0);
    engine::Files& files = engine::Files::instance();
    files.setWritablePath(gFolder);
    files.setResourceRoot(gFolder);
    files.setSearchPaths({});
    engine::Director& director = engine::Director::instance();
    engine::View* view = engine::View::create("fuzz", engine::Size(640, 960));
    view->setDesignResolution(engine::Size(640, 960), engine::ResolutionPolicy::NoBorder);
    director.setView(view);
    gScene = engine::Scene::create();
    // This reference keeps the scene alive through the pool drains in clear; the canvas gets one
    // for the same reason.
    gScene->retain();
    director.runWithScene(gScene);
    director.tick(1.0f / 60);
    gCanvas = engine::RenderTarget::create(32, 48);
    gCanvas->retain();
    return gFolder;
}

const std::string& folder() { return gFolder; }

void copyFromProject(const std::string& projectPath, const std::string& name) {
    std::vector<uint8_t> bytes;
    const std::string from = std::string(FUZZ_PROJECT_ROOT) + "/" + projectPath;
    if (!engine::Files::instance().readBytes(from, bytes)) std::abort();
    const std::filesystem::path to = gFolder + name;
    // Creates the subfolder a name such as "ui/a.png" needs. writeInput does not, so a target that
    // writes into a subfolder must first have copied something there.
    std::filesystem::create_directories(to.parent_path());
    if (!engine::Files::instance().writeBytes(to.string(), bytes)) std::abort();
}

std::string writeInput(const std::string& name, const uint8_t* data, std::size_t size) {
    const std::string path = gFolder + name;
    if (!engine::Files::instance().writeBytes(path, std::vector<uint8_t>(data, data + size))) std::abort();
    return path;
}

engine::Scene* scene() { return gScene; }

void frames(int n) {
    engine::Director& director = engine::Director::instance();
    for (int i = 0; i < n; ++i) director.tick(1.0f / 60);
    // With the long step, frames(3) advances 3/60 + 1 = 1.05 seconds.
    director.tick(1.0f);
}

void draw(engine::Node* node) {
    // Clearing to transparent keeps the previous input's picture out of this one.
    gCanvas->beginWithClear(engine::Color4B(0, 0, 0, 0));
    gCanvas->drawNode(node);
    gCanvas->end();
}

void touch() {
    engine::inject::tap(engine::Vec2(320, 480));
    engine::inject::drag(engine::Vec2(100, 480), engine::Vec2(540, 300), 3, 1);
}

void clear() {
    // Nodes leave the scene before the tick, and the pool is drained last so that it also frees
    // what that tick put there.
    gScene->removeAllChildren();
    engine::Director::instance().tick(1.0f / 60);
    engine::AutoreleasePool::drain();
}

} // namespace fuzz_stage

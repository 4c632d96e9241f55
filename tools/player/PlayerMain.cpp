// The command-line player. For now it shows the stand-in engine stepping a
// small scene on a fixed clock: one line a second of game time describing it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr long long kStartSeconds = 1767225600; // 2026-01-01 00:00:00 UTC
constexpr int kFramesPerSecond = 60;

int countNodes(const engine::Node* node) {
    int n = 1;
    for (const engine::Node* child : node->children()) n += countNodes(child);
    return n;
}

engine::Scene* buildScene() {
    using namespace engine;
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(120, 200, 120, 255)), -1, "lawn");

    Node* bee = Node::create();
    bee->setPosition(Vec2(100, 480));
    scene->addChild(bee, 1, "bee");
    bee->runAction(
        act::forever(act::sequence({act::moveBy(1, Vec2(440, 0)), act::moveBy(1, Vec2(-440, 0))})));

    Node* cloud = Node::create();
    cloud->setPosition(Vec2(320, 800));
    scene->addChild(cloud, 2, "cloud");
    cloud->runAction(
        act::forever(act::sequence({act::ease(act::moveBy(1.5f, Vec2(0, 60)), Ease::SineInOut),
                                    act::ease(act::moveBy(1.5f, Vec2(0, -60)), Ease::SineInOut)})));

    Node* flower = Node::create();
    flower->setPosition(Vec2(320, 200));
    scene->addChild(flower, 0, "flower");
    flower->runAction(act::forever(act::rotateBy(4, 360)));
    // A seed is sown every second; each lives three seconds.
    flower->schedule(
        [flower](float) {
            Node* seed = Node::create();
            flower->addChild(seed);
            seed->runAction(act::sequence({act::delay(3), act::removeSelf()}));
        },
        "sow", 1.0f);
    return scene;
}

void describe(engine::Scene* scene, unsigned long frame) {
    const engine::Node* bee = scene->childByName("bee");
    const engine::Node* cloud = scene->childByName("cloud");
    std::printf("t=%.2fs frame=%lu nodes=%d bee=(%.1f, %.1f) cloud=(%.1f, %.1f)\n",
                static_cast<double>(frame) / kFramesPerSecond, frame, countNodes(scene), bee->positionX(),
                bee->positionY(), cloud->positionX(), cloud->positionY());
}

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--frames N]   (N >= 0, default 120)\n", program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long frames = 120;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || frames < 0) return usage(argv[0]);
        } else {
            return usage(argv[0]);
        }
    }

    engine::Clock::setFixedSeconds(kStartSeconds);
    engine::Director& director = engine::Director::instance();
    engine::View* view = engine::View::create("player", engine::Size(640, 960));
    view->setDesignResolution(engine::Size(640, 960), engine::ResolutionPolicy::NoBorder);
    director.setView(view);
    director.setFrameInterval(1.0 / kFramesPerSecond);

    engine::Scene* scene = buildScene();
    engine::RefPtr<engine::Scene> keep(scene);
    director.runWithScene(scene);
    for (long f = 1; f <= frames; ++f) {
        engine::Clock::advanceMicros(1000000 / kFramesPerSecond);
        director.stepFrames(1);
        if (f % kFramesPerSecond == 0) describe(scene, director.frameCount());
    }
    director.reset();
    return 0;
}

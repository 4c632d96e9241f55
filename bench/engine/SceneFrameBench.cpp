// One frame of the director over a scene of 2,000 nodes, every one of them
// with a running action and a timer, some with a per-frame update.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kLayers = 20;
constexpr int kNodesPerLayer = 99; // with the layers: 2,000 nodes under the scene

// A node whose own update does some work; it turns only once scheduleUpdate() has been called on
// it.
class Ticking : public engine::Node {
public:
    // The new node is left to the autorelease pool, so the caller must add it to a parent before
    // the pool drains.
    static Ticking* create() {
        auto* n = new Ticking();
        n->init();
        n->autorelease();
        return n;
    }
    // Scaled by the frame's length: 30 degrees a second, or half a degree in a frame of 1/60 s.
    void update(float dt) override { setRotation(rotation() + 30 * dt); }
};

engine::Scene* buildScene() {
    using namespace engine;
    Scene* scene = Scene::create();
    for (int l = 0; l < kLayers; ++l) {
        Node* layer = Node::create();
        layer->setPosition(Vec2(10.0f * l, 0));
        scene->addChild(layer, l % 3);
        // A turning layer changes the world transform of its 99 children in each frame, beside
        // their own motion.
        layer->runAction(act::forever(act::rotateBy(4, 360)));
        for (int i = 0; i < kNodesPerLayer; ++i) {
            Node* node = i % 4 == 0 ? Ticking::create() : Node::create();
            node->setContentSize(Size(20, 20));
            node->setPosition(Vec2(5.0f * i, 3.0f * l));
            layer->addChild(node, i % 5);
            // Each layer gets 33 nodes of each kind. The move goes 30 out and 30 back, so those
            // nodes do not drift away however long the run lasts.
            switch (i % 3) {
            case 0:
                node->runAction(act::forever(
                    act::sequence({act::moveBy(0.5f, Vec2(30, 0)),
                                   act::ease(act::moveBy(0.5f, Vec2(-30, 0)), Ease::SineInOut)})));
                break;
            case 1:
                node->runAction(act::forever(act::spawn({act::scaleTo(1, 1.5f), act::fadeTo(1, 128)})));
                break;
            default:
                node->runAction(act::forever(act::sequence({act::rotateBy(0.25f, 90), act::delay(0.1f)})));
                break;
            }
            // Flipping the lowest bit changes the opacity by just one step, such as 255 to 254,
            // and back the next time. The captured pointer is the node that holds the timer.
            node->schedule([node](float) { node->setOpacity(static_cast<uint8_t>(node->opacity() ^ 1)); },
                           "blink", i % 2 == 0 ? 0.0f : 0.1f);
            // The same condition that chose Ticking above, so the 25 such nodes in each layer are
            // the ones updated.
            if (i % 4 == 0) node->scheduleUpdate();
        }
    }
    return scene;
}

void BM_SceneFrame(benchmark::State& state) {
    engine::Director& director = engine::Director::instance();
    director.runWithScene(buildScene());
    director.tick(1.0f / 60); // the scene enters
    for (auto _ : state) director.tick(1.0f / 60);
    // 20 * (99 + 1) = 2,000; the scene itself is not counted.
    state.counters["nodes"] = static_cast<double>(kLayers * (kNodesPerLayer + 1));
    director.reset();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

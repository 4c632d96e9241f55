// Fixture of the shell's tests: the engine fixture over the shipped
// resources, the 640 x 960 screen fit, a running scene, and a target scene
// that counts its arrivals and reports its end.
#pragma once

#include <string>

#include "EngineTest.h"
#include "engine/scene/Scene.h"

namespace shell_test {

// A scene that counts how often it entered and clears *alive when freed.
class TargetScene : public engine::Scene {
public:
    static TargetScene* create(bool* alive = nullptr);
    ~TargetScene() override;
    void onEnter() override;
    int enters = 0;

private:
    bool* alive_ = nullptr;
};

class ShellTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // Ticks frames (moving the clock with them) until the running scene is
    // the given one or the seconds run out; the seconds it took, or -1.
    double runUntilRunning(const engine::Scene* scene, double limitSeconds);
    // Seconds and micros of the wall clock set at once.
    static void setClock(double seconds);

    engine::Scene* scene_ = nullptr;
};

} // namespace shell_test

// Armature files: whatever loads becomes an armature on the stage that plays
// each of its movements, looping and not, and is drawn.
#include <cstdint>
#include <string>

#include "FuzzStage.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/ArmatureModel.h"
#include "engine/skeleton/ArmatureNode.h"

using engine::ArmatureModel;
using engine::ArmatureNode;

// Both pictures are copied under the relative names an input can use to refer to them, so it can
// reach real files below the resource root. setUp comes first because copyFromProject puts the
// temporary folder in front of each name.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_stage::setUp();
    fuzz_stage::copyFromProject("tests/engine/skeleton/fixtures/pictures/red.png", "pictures/red.png");
    fuzz_stage::copyFromProject("tests/engine/skeleton/fixtures/particles/star.png", "particles/star.png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto model = ArmatureModel::parse(text, "fuzz.json");
    if (!model) return 0;
    for (const auto& bone : model->bones()) (void)model->boneData(bone.name);
    ArmatureNode* armature = ArmatureNode::createWithModel(model);
    if (armature) {
        fuzz_stage::scene()->addChild(armature);
        // A listener that plays on, as the game's do.
        armature->animation().setMovementListener(
            [](ArmatureNode* node, engine::ArmatureEvent type, const std::string& movement) {
                // Runs while the animation is reporting its event, so play is entered again from
                // inside the callback.
                if (type == engine::ArmatureEvent::Complete) node->animation().play(movement, true);
            });
        std::size_t played = 0;
        for (const auto& motion : model->motions()) {
            // Counts before testing, so at most eight movements play. The first has played = 1 and
            // runs once, the second has played = 2 and loops.
            if (++played > 8) break;
            armature->animation().play(motion.name, played % 2 == 0);
            fuzz_stage::frames(3);
        }
        fuzz_stage::draw(armature);
        // From here on no Complete event can start a movement again, including during the tick in
        // clear.
        armature->animation().setMovementListener(nullptr);
    }
    fuzz_stage::clear();
    return 0;
}

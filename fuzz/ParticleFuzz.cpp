// Particle files (built twice, by FUZZ_PARTICLE_PLIST): our JSON format or
// the property-list format. Whatever loads emits on the stage for a few
// frames and a long one, and is drawn.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzStage.h"
#include "engine/platform/PropertyValue.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/ParticleEmitter.h"
#include "engine/skeleton/ParticleSettings.h"

using engine::ParticleEmitter;
using engine::ParticleSettings;

// Copying the star also creates the particles folder, without which writing the input file below
// would fail and abort.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_stage::setUp();
    fuzz_stage::copyFromProject("tests/engine/skeleton/fixtures/particles/star.png", "particles/star.png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ParticleSettings settings;
#if FUZZ_PARTICLE_PLIST
    const bool read = ParticleSettings::fromPropertyList(engine::PropertyList::parse(text, "fuzz.plist"),
                                                         "fuzz.plist", settings);
    const char* const kFile = "particles/fuzz.plist";
#else
    const bool read = ParticleSettings::fromJson(text, "fuzz.json", settings);
    const char* const kFile = "particles/fuzz.json";
#endif
    fuzz_stage::writeInput(kFile, data, size);
    ParticleEmitter* fromFile = ParticleEmitter::create(kFile);
    // The same bytes are read once as text and once through the file, and both ways must agree on
    // whether they are valid.
    FUZZ_CHECK((fromFile != nullptr) == read);
    // No clear is needed here: the check above has shown that fromFile is null, and nothing is on
    // the stage yet.
    if (!read) return 0;
    ParticleEmitter* emitter = ParticleEmitter::createWithSettings(settings);
    if (emitter) {
        fuzz_stage::scene()->addChild(emitter);
        fuzz_stage::scene()->addChild(fromFile);
        fuzz_stage::frames(4);
        fuzz_stage::draw(emitter);
        // Stops and restarts the emitter after it has already run for 4/60 + 1 seconds, then steps
        // it again from the reset state.
        emitter->stopSystem();
        emitter->resetSystem();
        fuzz_stage::frames(1);
    }
    fuzz_stage::clear();
    return 0;
}

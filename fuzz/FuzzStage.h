// Shared set-up of the fuzz targets: a silent log, a fresh temporary folder
// that is both the writable folder and the resource root, a running scene to
// put loaded nodes on, and helpers to play and draw what a reader built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Aborts, naming the broken rule, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace fuzz_stage {

// Once, from LLVMFuzzerInitialize. Returns the temporary folder (ends with '/').
const std::string& setUp();
const std::string& folder();

// Copies a file of the project (a path from the project's root) into the
// temporary folder under `name`; aborts when it is missing, since every
// target's fixtures are part of the project.
void copyFromProject(const std::string& projectPath, const std::string& name);
// Writes the bytes into the temporary folder under `name`; its full path.
std::string writeInput(const std::string& name, const uint8_t* data, std::size_t size);

engine::Scene* scene();
// Ticks the director n frames of 1/60 s, then one long frame of a second.
void frames(int n);
// Draws the node alone into a small canvas.
void draw(engine::Node* node);
// Taps the screen's centre and drags across it.
void touch();
// Removes everything from the scene and drains the autorelease pool.
void clear();

} // namespace fuzz_stage

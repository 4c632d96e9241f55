// The stage every screen benchmark runs on: the shipped resources, a fresh
// temporary writable folder (with the built game database copied in when
// one is given), the log silenced, the clock fixed at 2026-01-01 00:00 UTC,
// the text table of a language and a 640 x 960 view with the screen fit;
// and the loop of the benchmarks that rasterise a screen.
#pragma once

#include <string>

namespace benchmark {
class State;
}

namespace bench_support {

// The writable folder, emptied; empty when the database could not be copied.
std::string prepareStage(const std::string& folderName, const char* database, const char* language);

// Each iteration rasterises the running scene as the window does every frame
// (timed) after a frame of the given length (not timed), so the screen moves
// on between drawn frames; counts the pixels drawn a frame.
void drawFrames(benchmark::State& state, float frameSeconds);

} // namespace bench_support

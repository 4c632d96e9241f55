// The stage the DressUp benchmarks run on: the screen benchmarks' shared stage
// with the built game database and English texts. Prepared once per process.
#pragma once

#include "BenchStage.h"

inline bool prepareDressBench() {
    static bool ready = false;
    if (ready) return true;
    ready = !bench_support::prepareStage("gardenrobe-dress-bench", GARDENROBE_DATABASE, "en").empty();
    return ready;
}

// Reading a 1 MB configuration table through the reader, and looking texts
// up in the localization table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace {

// The initialiser runs on the first call only, so both benchmarks get the same folder and the
// engine's paths are set once. The path ends in a slash, which lets callers append file names
// directly.
const std::string& folder() {
    static const std::string path = [] {
        // Must be a writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/gardenrobe-bench-XXXXXX";
        const std::string made = std::string(mkdtemp(pattern)) + "/";
        engine::setLogSink([](const std::string&) {});
        engine::Files::instance().setWritablePath(made);
        engine::Files::instance().setResourceRoot(made);
        return made;
    }();
    return path;
}

// A table shaped like the flower table, about 1 MB, with CR LF line ends.
std::string makeTable(std::size_t bytes, int* rows) {
    // Two of the nine columns hold quoted commas, so the reader has to handle quoting. Row 7
    // begins 7,flower_7,2,1.5,"7,8","50,50",20,5.
    std::string text = "id,name,rarity,speed,change_id,flower_prob,gold_prob,diamond_prob,des\r\n";
    int id = 1;
    // The size is tested before a row is added, so the text ends with a whole row and may pass the
    // requested size by part of one. The id finishes one beyond the last row written, hence the
    // subtraction below.
    while (text.size() < bytes) {
        text += std::to_string(id) + ",flower_" + std::to_string(id) + "," + std::to_string(id % 5) +
                ",1.5,\"" + std::to_string(id) + "," + std::to_string(id + 1) +
                "\",\"50,50\",20,5,A flower that grows " + "in the garden and can be summoned\r\n";
        ++id;
    }
    *rows = id - 1;
    return text;
}

void BM_ReadConfigurationTable(benchmark::State& state) {
    int rows = 0;
    const std::string text = makeTable(1 << 20, &rows);
    const std::string path = folder() + "config_table.csv";
    engine::Files::instance().writeText(path, text);
    for (auto _ : state) {
        vimbaFramework::CSVParse* table = vimbaFramework::CSVParse::create(path, false);
        long sum = 0;
        // Row 0 is left out, since the text opens with its headings.
        for (uint32_t r = 1; r < table->getRows(); ++r) {
            sum += std::atoi(table->getDatas(r, "id"));
            sum += std::atoi(table->getDatas(r, "rarity"));
            benchmark::DoNotOptimize(table->getDatas(r, "des"));
        }
        benchmark::DoNotOptimize(sum);
        // Draining inside the loop frees what each pass left in the pool, so tables do not pile up
        // over the iterations; the release is part of the measured time.
        engine::AutoreleasePool::drain();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ReadConfigurationTable)->Unit(benchmark::kMillisecond);

void BM_LocalizationLookup(benchmark::State& state) {
    const int kTexts = 3000;
    std::string table = "id,info\r\n";
    for (int i = 0; i < kTexts; ++i)
        table += std::to_string(10000 + i) + ",Text number " + std::to_string(i) + "\r\n";
    std::filesystem::create_directories(folder() + "res-normal-en/config");
    engine::Files::instance().writeText(folder() + "res-normal-en/config/strings.csv", table);
    // The table is on disk and the language chosen before getInstance() is called, so the lookup
    // table can be found when it is first wanted.
    engine::Application::setDeviceLanguage("en");
    vimbaFramework::Localization* text = vimbaFramework::Localization::getInstance();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text->getString(10000 + i).size());
        // 7 shares no factor with 3000, so all texts are visited before one repeats: 0, 7, and so
        // on to 2996, then 3. The ids stay within 10000 to 12999, which the table covers.
        i = (i + 7) % kTexts;
    }
}
BENCHMARK(BM_LocalizationLookup);

} // namespace

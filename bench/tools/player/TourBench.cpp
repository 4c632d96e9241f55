// The whole tour (sessions/tour.session) as tools/player/screens.py runs it:
// the release player from a fresh folder at 640 x 960 with the Java
// stand-ins (--android), the clock, zone and language screens.py fixes, its
// pictures saved. Timed as the wall time of the player's process, with the
// process's CPU time beside it (the Java VM's threads included).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// The fixed options from the FIXED list of screens.py, so both run the tour alike.
std::vector<std::string> fixedOptions() {
    std::ifstream in(PROJECT_ROOT "/tools/player/screens.py");
    std::string line;
    std::vector<std::string> options;
    while (std::getline(in, line)) {
        if (line.rfind("FIXED = [", 0) != 0) continue;
        const std::regex quoted("\"([^\"]*)\"");
        for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it)
            options.push_back((*it)[1]);
        break;
    }
    return options;
}

struct Run {
    int status = -1;
    double wallSeconds = 0, cpuSeconds = 0;
};

Run runPlayer(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child) return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void tour(benchmark::State& state) {
    const std::vector<std::string> fixed = fixedOptions();
    if (fixed.empty()) {
        state.SkipWithError("tools/player/screens.py lists no FIXED options");
        return;
    }
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "gardenrobe-tour-bench";
    std::vector<std::string> args = {GARDENROBE_PLAYER, "--fresh",
                                     "--data",          (work / "data").string(),
                                     "--frame",         "640x960",
                                     "--shots",         (work / "shots").string(),
                                     "--session",       PROJECT_ROOT "/tools/player/sessions/tour.session",
                                     "--android"};
    args.insert(args.end(), fixed.begin(), fixed.end());
    double cpu = 0;
    int shots = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(work);
        const Run run = runPlayer(args);
        if (run.status != 0) {
            state.SkipWithError("the tour failed (run the player on it to see the step)");
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        cpu += run.cpuSeconds;
        shots = 0;
        for (const auto& entry : std::filesystem::directory_iterator(work / "shots"))
            shots += entry.path().extension() == ".png";
    }
    if (state.iterations() > 0) state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["shots"] = shots;
    std::filesystem::remove_all(work);
}

} // namespace

BENCHMARK(tour)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

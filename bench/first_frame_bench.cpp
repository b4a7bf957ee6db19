// The built game started as a player starts it, a new player's first frame and the end of the
// process, headless and in SDL's offscreen window, each beside its floor: a program that loads
// the game's libraries and ends, and SDL's offscreen driver drawing one frame. Wall time of the
// process, and its CPU time.
//
// Goal: each within 2.5x of its floor.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "../tests/support/temp_dir.h"

namespace lootline {
namespace {

const std::string kAssets = LOOTLINE_SOURCE_DIR "/assets";

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs the program to its end, once per iteration, each time in a fresh folder; the iteration's
// time is the wall time of the process, and `cpu_ms` its CPU time.
void Started(benchmark::State& state, bool windowed, const std::vector<std::string>& command) {
    double cpu = 0;
    for (auto _ : state) {
        testing::TempDir dir;
        const std::string script = dir.str() + "/one.txt";
        std::ofstream(script) << "frames 1\n";
        std::vector<std::string> args = command;
        for (std::string& arg : args) {
            if (arg == "DATA") arg = dir.str() + "/data";
            if (arg == "SCRIPT") arg = script;
        }
        const double began = Now();
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            setenv("LOOTLINE_ASSETS", kAssets.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (windowed) {
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
                unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
            }
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        rusage use{};
        wait4(child, &status, 0, &use);
        state.SetIterationTime(Now() - began);
        cpu += Seconds(use.ru_utime) + Seconds(use.ru_stime);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
    }
    state.counters["cpu_ms"] = cpu * 1000 / static_cast<double>(state.iterations());
}

void BM_FirstFrameHeadless(benchmark::State& state) {
    Started(state, false, {LOOTLINE_BINARY, "--headless", "--data-dir", "DATA", "--script", "SCRIPT"});
}
void BM_FirstFrameHeadlessFloor(benchmark::State& state) { Started(state, false, {LOOTLINE_LINKED_FLOOR}); }
void BM_FirstFrameOffscreen(benchmark::State& state) {
    Started(state, true, {LOOTLINE_BINARY, "--seed=1", "--data-dir", "DATA", "--script", "SCRIPT"});
}
void BM_FirstFrameOffscreenFloor(benchmark::State& state) { Started(state, true, {LOOTLINE_SDL_FLOOR}); }

BENCHMARK(BM_FirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_FirstFrameHeadlessFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_FirstFrameOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstFrameOffscreenFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace lootline

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>

#include "bench/screens/offscreen_game.h"
#include "runtime/world.h"
#include "shell/handover.h"
#include "shell/scene_changer.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

struct Cost {
    double seconds;
    /// Less swayed by whatever else the machine is doing.
    double processorSeconds;
};

/// Steps through the fade-out, and measures from its end until the next scene has been built and drawn.
Cost costAfterFade(Driver& game) {
    const int serial = World::sceneSerial();
    Stopwatch::time_point frameStart;
    std::clock_t processorStart = 0;
    while (World::sceneSerial() == serial) {
        frameStart = Stopwatch::now();
        processorStart = std::clock();
        game.wait(Time::deltaTime);
    }
    game.present();
    return {std::chrono::duration<double>(Stopwatch::now() - frameStart).count(),
            static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC};
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// From the stage list into a stage, in the whole game drawn offscreen. `first_ms` is the first stage of the run.
void OpenStage(benchmark::State& state) {
    OffscreenGame offscreen;
    Driver& game = offscreen.driver();
    game.await("Title");
    game.present();

    int stage = 0;
    double processorSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        SceneChanger::SceneChangeStart(SceneName::StageSelect);
        game.await("StageSelect");
        game.present();
        ProblemHandover::openStage(++stage);
        const Cost cost = costAfterFade(game);
        state.SetIterationTime(cost.seconds);
        processorSeconds += cost.processorSeconds;
        if (stage == 1) state.counters["first_ms"] = 1000 * cost.seconds;
        game.await("TumeshogiGame");
    }
    state.counters["processor_ms"] = 1000 * processorSeconds / stage;
    state.counters["peak_MB"] = peakMegabytes();
    game.quit();
}
BENCHMARK(OpenStage)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

// The editor's mate check as the composer waits for it: a frame's share of its searches at a time.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/engine/editor_positions.h"
#include "bench/engine/step_times.h"
#include "engine/mate/shortest_mate_search.h"
#include "userproblems/editor/composing/composing_rules.h"
#include "userproblems/editor/mate_check.h"

namespace {

/// Every frame's share within 16 ms. Beside it: each check's work in all, and the frames that it takes at 60 a second.
void EditorCheck(benchmark::State& state) {
    const std::vector<Kyokumen> positions = editorPositions();
    StepTimes steps, checks, frames;
    for (auto _ : state) {
        for (const Kyokumen& position : positions) {
            ShortestMateSearch search(PNSSolver::composedBudget);
            search.start(Composing::withoutSpareKing(position), Composing::attacker, MateCheck::nTetsume);
            double total = 0;
            int count = 0;
            for (bool done = false; !done; ++count) total += steps.measure([&] { done = search.step(); });
            checks.add(total);
            frames.add(count);
        }
    }
    steps.report(state, "step");
    checks.report(state, "check");
    frames.report(state, "frames");
}
BENCHMARK(EditorCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

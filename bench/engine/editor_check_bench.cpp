// The editor's mate check as the composer waits for it: a frame's share of its searches at a time.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/engine/step_times.h"
#include "catalogue/stage_manager.h"
#include "engine/core/move_string.h"
#include "engine/mate/shortest_mate_search.h"
#include "play/board/mate_reader.h"
#include "userproblems/editor/composing/composing_rules.h"
#include "userproblems/editor/composing/default_position.h"
#include "userproblems/editor/mate_check.h"

namespace {

/// What the editor offers to check: every template that it cuts from a built-in problem, and every seventh of those
/// problems whole, as the editor opens them. Those that the check refuses are left out, since it searches nothing.
std::vector<Kyokumen> editorPositions() {
    constexpr int wholeStride = 7;
    const StageManager shipped;
    std::vector<Kyokumen> positions;
    int usable = 0;
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        for (const TumeshogiData& row : shipped.GetStageDirect(difficulty)) {
            if (!DefaultPosition::usable(row)) continue;
            const std::vector<Te> game = MoveString::StringToKifu(row.kifu).value();
            Kyokumen whole = Kyokumen::startPosition();
            for (int ply = 0; ply < row.startTurn; ++ply) whole.Move(ply % 2, game[ply]);
            const MateVerdict found = MateReader(PNSSolver::composedBudget)
                                          .provenShortestMate(whole, Composing::attacker, MateCheck::nTetsume);
            positions.push_back(DefaultPosition::trimmed(whole, found.line.moves));
            if (usable++ % wholeStride == 0) positions.push_back(whole);
        }
    }
    std::erase_if(positions, [](const Kyokumen& position) { return position.inCheck(Composing::defender); });
    return positions;
}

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

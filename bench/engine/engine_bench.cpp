// The engine's speed targets, each stated above its benchmark. All hold on one core of a release build.

#include <benchmark/benchmark.h>

#include "bench/engine/step_times.h"
#include "catalogue/stage_manager.h"
#include "engine/ai/ai2.h"
#include "engine/ai/player_type.h"
#include "engine/book/opening_book_manager.h"
#include "engine/core/kifu_check.h"
#include "engine/core/move_string.h"
#include "engine/core/perft.h"
#include "engine/mate/checkmate_ai.h"
#include "engine/mate/pns_solver.h"
#include "runtime/frame_time.h"
#include "tools/commands.h"

namespace {

const StageManager& stages() {
    static const StageManager shipped;
    return shipped;
}

GivenPosition positionAfter(const TumeshogiData& row, int moves) {
    const std::vector<Te> game = MoveString::StringToKifu(row.kifu).value();
    Kyokumen position = Kyokumen::startPosition();
    for (int ply = 0; ply < moves; ++ply) position.Move(ply % 2, game[ply]);
    return {position, moves % 2};
}

/// Every twelfth position from move 30 to the end of sixty of the problems' games: enough for the deepest levels to
/// be measured in minutes.
std::vector<GivenPosition> middleAndEndgames() {
    constexpr int stride = 12;
    std::vector<GivenPosition> positions;
    for (int stage = 0; stage < 1200; stage += 20) {
        const TumeshogiData& row = stages().stageDataHard[stage];
        for (int moves = 30; moves <= row.startTurn; moves += stride) positions.push_back(positionAfter(row, moves));
    }
    return positions;
}

/// Within 300 ms.
void Perft5(benchmark::State& state) {
    Kyokumen position = Kyokumen::startPosition();
    for (auto _ : state) benchmark::DoNotOptimize(perft(position, 0, 5));
}
BENCHMARK(Perft5)->Unit(benchmark::kMillisecond);

/// At every level every frame step within 16 ms, and each level's median and longest move no longer than the level
/// above takes; at the top, the median move within 1 s and the longest within 5 s. A move's time on the game's clock,
/// its frames at 60 a second, is at most 1.5 times the time its work takes.
void PlayerAtLevel(benchmark::State& state, PlayerType type) {
    const std::vector<GivenPosition> positions = middleAndEndgames();
    StepTimes steps, moves, frames, clockPerWork;
    AI2 player;
    for (auto _ : state) {
        for (const GivenPosition& given : positions) {
            player.Init(searchLevelOf(type).value(), given.sengo);
            double total = steps.measure([&] { player.Think(given.kyokumen); });
            int count = 0;
            for (; player.GetProgressRate() < AIBase::fullProgress; ++count) {
                total += steps.measure([&] { player.stepRoutines(); });
            }
            moves.add(total);
            frames.add(count);
            clockPerWork.add(count * 1e3 / Time::framesPerSecond / total);
        }
    }
    steps.report(state, "step");
    moves.report(state, "move");
    frames.report(state, "frames");
    clockPerWork.report(state, "clock_per_work");
}
#define LEVEL_BENCHMARK(type) \
    BENCHMARK_CAPTURE(PlayerAtLevel, type, PlayerType::type)->Unit(benchmark::kMillisecond)->Iterations(1)
LEVEL_BENCHMARK(Cpu1);
LEVEL_BENCHMARK(Cpu2);
LEVEL_BENCHMARK(Cpu3);
LEVEL_BENCHMARK(Cpu4);
LEVEL_BENCHMARK(Cpu5);
LEVEL_BENCHMARK(Cpu6);
LEVEL_BENCHMARK(Cpu7);
LEVEL_BENCHMARK(Cpu8);
LEVEL_BENCHMARK(Cpu9);
LEVEL_BENCHMARK(Cpu10);
LEVEL_BENCHMARK(Cpu11);
LEVEL_BENCHMARK(Cpu12);
LEVEL_BENCHMARK(Cpu13);
#undef LEVEL_BENCHMARK

/// Within 200 ms.
void MateSearchToTheEditorsBudget(benchmark::State& state, std::string_view sfen) {
    GivenPosition given = parsePosition(sfen);
    for (auto _ : state) {
        PNSSolver solver(PNSSolver::composedBudget);
        if (solver.PNS(given.kyokumen, given.sengo, 99) || solver.outcome() == PNSSolver::Outcome::Disproven) {
            state.SkipWithError("the search ended within its budget");
        }
    }
}
BENCHMARK_CAPTURE(MateSearchToTheEditorsBudget, bareKing, "9/9/9/9/4k4/9/9/9/9 b 2R2B4N4L4g4s18p")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MateSearchToTheEditorsBudget, fullHands, "9/9/9/9/4k4/9/9/9/9 b RB2G2S2N2L9Prb2g2s2n2l9p")
    ->Unit(benchmark::kMillisecond);

/// 99% of the answers within 16 ms.
void ProblemAnswers(benchmark::State& state) {
    StepTimes answers, defences;
    PNSSolver solver;
    CheckmateAI defender;
    for (auto _ : state) {
        for (const Difficulty difficulty : allDifficulties) {
            for (const TumeshogiData& row : stages().GetStageDirect(difficulty)) {
                GivenPosition given = positionAfter(row, row.startTurn);
                answers.measure([&] { solver.ComputeCheckmate(given.sengo, given.kyokumen, row.te_num); });
                given.kyokumen.Move(given.sengo, solver.firstTe);
                defender.Init(0, 1 - given.sengo);
                defences.measure([&] { defender.Think(given.kyokumen); });
            }
        }
    }
    answers.report(state, "answer");
    defences.report(state, "defence");
}
BENCHMARK(ProblemAnswers)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Within 50 ms.
void LoadingTheShippedData(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(StageManager().stageDataEasy.size());
        benchmark::DoNotOptimize(KP::read(Files::asset(KP::assetName)));
        OpeningBookManager::loadNow(JousekiData::shipped());
    }
}
BENCHMARK(LoadingTheShippedData)->Unit(benchmark::kMillisecond);

/// A full list of record slots checks every game through the rules as it opens: a hundred games within 20 ms.
void CheckingAHundredRecords(benchmark::State& state) {
    std::vector<std::vector<Te>> games;
    for (int stage = 0; stage < 100; ++stage) {
        games.push_back(MoveString::StringToKifu(stages().stageDataHard[stage].kifu).value());
    }
    for (auto _ : state) {
        for (const std::vector<Te>& game : games) benchmark::DoNotOptimize(KifuCheck::AllLegalCheck(game));
    }
}
BENCHMARK(CheckingAHundredRecords)->Unit(benchmark::kMillisecond);

}  // namespace

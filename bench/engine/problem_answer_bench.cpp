// The answer of the problem screens as the player waits for it: a frame's share of its search at a time.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bench/engine/editor_positions.h"
#include "bench/engine/step_times.h"
#include "catalogue/problem_position.h"
#include "engine/mate/checkmate_ai.h"
#include "engine/mate/descending_mate_search.h"
#include "engine/mate/first_mate_search.h"
#include "engine/mate/shortest_mate_search.h"

namespace {

/// Where the answer is asked for: `attacker` to move, with `left` plies of the problem to go.
struct Turn {
    Kyokumen position;
    int attacker = 0;
    int left = 0;
};

/// How a screen reads its answer.
struct Screen {
    std::function<std::unique_ptr<SpreadMateSearch>()> search;
    std::optional<int> budget;
};

std::vector<Te> answerAt(const Screen& screen, const Turn& turn) {
    const std::unique_ptr<SpreadMateSearch> search = screen.search();
    search->start(turn.position, turn.attacker, turn.left);
    search->finishNow();
    return search->line();
}

/// The turns of a problem at which a player may ask: its start; where each check of the first move leads against the
/// screen's defender, if `everyCheck`; and each turn along the answer's line.
void addTurns(const Screen& screen, const Turn& start, bool everyCheck, std::vector<Turn>& turns) {
    CheckmateAI defender;
    defender.nodeBudget = screen.budget;
    defender.Init(0, 1 - start.attacker);
    const auto defended = [&](Turn turn, const Te& check) -> std::optional<Turn> {
        turn.position.Move(turn.attacker, check);
        if (turn.left < 3 || !turn.position.hasLegalMove(1 - turn.attacker)) return std::nullopt;
        turn.position.Move(1 - turn.attacker, defender.thinkNow(turn.position).move);
        turn.left -= 2;
        return turn;
    };
    turns.push_back(start);
    if (everyCheck) {
        for (const Te& check : start.position.MakeOute(start.attacker)) {
            if (const auto next = defended(start, check)) turns.push_back(*next);
        }
    }
    std::optional<Turn> along = start;
    for (std::vector<Te> line = answerAt(screen, start); !line.empty(); line = answerAt(screen, *along)) {
        along = defended(*along, line.front());
        if (!along) break;
        turns.push_back(*along);
    }
}

/// Every built-in problem.
std::vector<Turn> builtInTurns(const Screen& screen) {
    const StageManager shipped;
    std::vector<Turn> turns;
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        for (const TumeshogiData& row : shipped.GetStageDirect(difficulty)) {
            addTurns(screen, {problemPosition(row).value(), row.startTurn % 2, row.te_num}, true, turns);
        }
    }
    return turns;
}

/// What the editor offers to check, as the solving screen lays it out: those that the check proves, at the length it
/// finds, as they can be posted.
std::vector<Turn> postedTurns(const Screen& screen) {
    std::vector<Turn> turns;
    for (const Kyokumen& composed : editorPositions()) {
        const Kyokumen position = Composing::withoutSpareKing(composed);
        const MateVerdict checked = MateReader(PNSSolver::composedBudget)
                                        .provenShortestMate(position, Composing::attacker, MateCheck::nTetsume);
        if (checked.kind != MateVerdict::Mate) continue;
        addTurns(screen, {position, Composing::attacker, static_cast<int>(checked.line.moves.size())}, true, turns);
    }
    return turns;
}

/// What the editor offers to check, whatever the check says, with all of the editor's bound. Every seventh is also
/// played from each of its first checks, as a longer search follows those.
std::vector<Turn> testPlayTurns(const Screen& screen) {
    constexpr int everyCheckStride = 7;
    std::vector<Turn> turns;
    int count = 0;
    for (const Kyokumen& composed : editorPositions()) {
        const Turn start{Composing::withoutSpareKing(composed), Composing::attacker, MateCheck::nTetsume};
        addTurns(screen, start, count++ % everyCheckStride == 0, turns);
    }
    return turns;
}

/// Every frame's share within 16 ms. Beside it: each answer's work in all, and the frames that it takes at 60 a second.
void AnswerOf(benchmark::State& state, const Screen& screen, std::vector<Turn> (*turnsOf)(const Screen&)) {
    const std::vector<Turn> turns = turnsOf(screen);
    StepTimes steps, answers, frames;
    for (auto _ : state) {
        for (const Turn& turn : turns) {
            const std::unique_ptr<SpreadMateSearch> search = screen.search();
            search->start(turn.position, turn.attacker, turn.left);
            double total = 0;
            int count = 0;
            for (bool done = false; !done; ++count) total += steps.measure([&] { done = search->step(); });
            answers.add(total);
            frames.add(count);
        }
    }
    steps.report(state, "step");
    answers.report(state, "answer");
    frames.report(state, "frames");
    state.counters["turns"] = static_cast<double>(turns.size());
}

const Screen builtInProblem{[] { return std::make_unique<FirstMateSearch>(std::nullopt); }, std::nullopt};
const Screen postedProblem{[] { return std::make_unique<DescendingMateSearch>(PNSSolver::composedBudget); },
                           PNSSolver::composedBudget};
const Screen testPlay{[] { return std::make_unique<ShortestMateSearch>(PNSSolver::composedBudget); },
                      PNSSolver::composedBudget};

BENCHMARK_CAPTURE(AnswerOf, BuiltInAnswer, builtInProblem, builtInTurns)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(AnswerOf, PostedAnswer, postedProblem, postedTurns)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(AnswerOf, TestPlayAnswer, testPlay, testPlayTurns)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

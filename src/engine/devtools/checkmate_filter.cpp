/*
 * Replays a game record, confirms its listed mates with the solver, and keeps the one that suits
 * the filter best. `Extract` describes each confirmed mate in a `CheckmateInfo`, and
 * `FilterCheckmate` decides whether it may displace the one already held. The solver is shared by
 * all calls, and its line count belongs to its latest search.
 */
#include "engine/devtools/checkmate_filter.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/kifu_check.h"
#include "runtime/log.h"

namespace {

using Info = CheckmateFilter::CheckmateInfo;

// The fields that `operator<=` looks at. A new field takes no part in the bounds until it is added
// here.
constexpr std::array comparedFields{
    &Info::checkmateCount, &Info::checkmateDepth, &Info::startMoveCount, &Info::aiLevel,       &Info::playTime,
    &Info::moveCount,      &Info::playerTurn,     &Info::playerResult,   &Info::handTypeCount,
};

constexpr int mostMovesLeft = 5;
constexpr int earliestStart = 51;

/// A record may list any depth, and the full-width search would never come back from a great one.
constexpr int deepestSearch = 9;

/// Of two entries for one position the later counts.
std::optional<int> listedDepth(const KifuData& record, int start) {
    std::optional<int> depth;
    for (std::size_t entry = 0; entry < record.checkmateStartIntList.size(); ++entry) {
        // The two lists run in parallel, so every start needs a depth at the same index. The loop
        // goes on after a match, which lets the later entry win.
        if (record.checkmateStartIntList[entry] == start) depth = record.checkmateDepthIntList[entry];
    }
    return depth;
}

}  // namespace

// Fields left out are 0, which is then their lower bound.
const Info CheckmateFilter::minVal{
    .checkmateCount = 1, .checkmateDepth = 1, .aiLevel = -3, .playTime = -300, .moveCount = 5};

// `playerTurn` and `playerResult` are left out here and in `minVal`, so the bounds admit only 0
// for both. `gameID` is not compared.
const Info CheckmateFilter::maxVal{
    .gameID = 1 << 30,
    .checkmateCount = 5,
    .checkmateDepth = 5,
    .startMoveCount = 200,
    .aiLevel = 7,
    .playTime = 9000,
    .moveCount = 250,
    .handTypeCount = 3,
};

bool Info::operator<=(const Info& other) const {
    return std::ranges::all_of(comparedFields, [&](const auto field) { return this->*field <= other.*field; });
}

std::vector<Info> CheckmateFilter::Extract(const KifuData& kifuData, bool usesBoundFilter) {
    std::vector<Info> result;
    Kyokumen k;
    k.InitLayout();

    const int moveCount = static_cast<int>(kifuData.kifu.size());
    for (int index = 0; index < moveCount; ++index) {
        const int sengo = index % 2;
        if (const std::optional<int> depth = listedDepth(kifuData, index)) {
            // A listed depth of 13 is searched to 9 plies only, so a mate that needs more than
            // that also ends the walk here.
            if (solver.ComputeCheckmate(sengo, k, std::min(*depth, deepestSearch)) == 0) {
                Debug::Log("error !");
                break;
            }
            const Info info{
                .gameID = kifuData.id,
                .checkmateCount = solver.checkmateCount,
                .checkmateDepth = *depth,
                .startMoveCount = index,
                .aiLevel = kifuData.level,
                .playTime = kifuData.time,
                .moveCount = moveCount,
                .playerTurn = kifuData.order,
                .playerResult = kifuData.result,
                .handTypeCount = GetHandTypeCount(k, sengo),
            };
            // The first confirmed mate is held as a fallback. A later one replaces it only by
            // passing the filter where the held one fails, so once a passing mate is held it
            // stays.
            if (result.empty() ||
                (FilterCheckmate(info, usesBoundFilter) && !FilterCheckmate(result.front(), usesBoundFilter))) {
                result = {info};
            }
        }
        if (KifuCheck::PossibleCheck(k, kifuData.kifu[index], sengo) != KifuCheck::Fits) break;
        k.Move(sengo, kifuData.kifu[index]);
    }
    return result;
}

bool CheckmateFilter::FilterCheckmate(const Info& info, bool usesBoundFilter) {
    if (usesBoundFilter && !(minVal <= info && info <= maxVal)) return false;
    // In a game of 120 moves the start must be 115 or later; in one of 54 moves the second test
    // raises the limit from 49 to 51.
    return info.moveCount - info.startMoveCount <= mostMovesLeft && info.startMoveCount >= earliestStart;
}

int CheckmateFilter::GetHandTypeCount(const Kyokumen& k, int sengo) {
    // Kinds are counted, not pieces: three pawns and a gold make 2.
    return static_cast<int>(std::ranges::count_if(k.Hand[sengo], [](int count) { return count > 0; }));
}

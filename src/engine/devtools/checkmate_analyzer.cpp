/*
 * Replays a game from the initial layout, searches positions on the way for short mates, and
 * returns the top few as text. The string overload parses first and passes the moves on; a text
 * that does not parse gives the same empty result as a game without mates.
 */
#include "engine/devtools/checkmate_analyzer.h"

#include <algorithm>

#include "engine/core/kifu_check.h"
#include "engine/core/kyokumen.h"
#include "engine/core/move_string.h"
#include "engine/mate/pns_solver.h"

namespace {

int shortestMate(CheckmateExplorer& solver, Kyokumen& k, int sengo) {
    // The bounds rise, so the first hit is the shortest mate. They are odd because the mating side
    // also makes the last move.
    for (const int bound : {1, 3, 5}) {
        if (const int length = solver.ComputeCheckmate(sengo, k, bound); length > 0) return length;
    }
    return 0;
}

}  // namespace

std::string CheckmateAnalyzer::AnalyzeKifuData(std::span<const Te> kifu) {
    Kyokumen k;
    k.InitLayout();
    PNSSolver solver;
    std::vector<CheckmateInfo> infos;

    int nextSearch = 0;
    for (int index = 0; index < std::ssize(kifu); ++index) {
        const int sengo = index % 2;
        if (index == nextSearch) {
            const int length = shortestMate(solver, k, sengo);
            if (length > 0) infos.push_back({index, length});
            // A mate of 3 found at index 40 puts the next search at 43, and no mate puts it one
            // move on. The value stays ahead of `index`, so the equality test above cannot miss
            // it.
            nextSearch += std::max(length, 1);
        }
        // The move is checked before it is played, since `k` must hold a valid position for the
        // next search.
        if (KifuCheck::PossibleCheck(k, kifu[index], sengo) != KifuCheck::Fits) break;
        k.Move(sengo, kifu[index]);
    }

    std::ranges::sort(infos, [](CheckmateInfo lhs, CheckmateInfo rhs) { return CompareInfo(lhs, rhs) < 0; });
    return ConvertInfo2Str(infos, infoMax);
}

std::string CheckmateAnalyzer::AnalyzeKifuData(std::string_view kifuStr) {
    const auto kifu = MoveString::StringToKifu(kifuStr);
    return kifu ? AnalyzeKifuData(*kifu) : "";
}

int CheckmateAnalyzer::CompareInfo(CheckmateInfo lhs, CheckmateInfo rhs) {
    // Depths 5 and 3 give 3 - 5 = -2, so the 5 goes first; at equal depth, starts 90 and 40 give
    // -50, so the 90 does.
    return lhs.depth == rhs.depth ? rhs.startIdx - lhs.startIdx : rhs.depth - lhs.depth;
}

std::string CheckmateAnalyzer::ConvertInfo2Str(const std::vector<CheckmateInfo>& infos, int infoMax) {
    std::string text;
    for (int index = 0; index < std::min(static_cast<int>(infos.size()), infoMax); ++index) {
        if (index > 0) text += '_';
        text += std::to_string(index + 1) + '_' + std::to_string(infos[index].startIdx) + '_' +
                std::to_string(infos[index].depth);
    }
    return text;
}

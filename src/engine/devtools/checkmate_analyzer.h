#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/te.h"

/// Finds the mates of one, three and five plies that a game passes through.
class CheckmateAnalyzer {
public:
    struct CheckmateInfo {
        int startIdx = 0;  ///< Moves played before the position.
        int depth = 0;     ///< Length of the mate in plies.
    };

    static constexpr int infoMax = 3;

    /// The deepest mates, as in "1_120_3_2_40_3_3_90_1" (ordinal, start, depth); empty when there is none.
    /// The positions that a mate's length covers are not searched, nor those after a move that does not fit.
    static std::string AnalyzeKifuData(std::span<const Te> kifu);
    static std::string AnalyzeKifuData(std::string_view kifuStr);

    /// Negative when `lhs` goes first: the deeper mate, and of equal ones the later.
    static int CompareInfo(CheckmateInfo lhs, CheckmateInfo rhs);
    static std::string ConvertInfo2Str(const std::vector<CheckmateInfo>& infos, int infoMax);
};

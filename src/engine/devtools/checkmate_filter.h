#pragma once

#include <vector>

#include "engine/core/kifu_data.h"
#include "engine/core/kyokumen.h"
#include "engine/mate/checkmate_explorer.h"

/// Picks one mate out of the mate list of a game record.
class CheckmateFilter {
public:
    struct CheckmateInfo {
        int gameID = 0;
        int checkmateCount = 0;  ///< Equally short mating lines.
        int checkmateDepth = 0;  ///< The depth that the record lists, which a shorter mate does not change.
        int startMoveCount = 0;  ///< Moves played before the position.
        int aiLevel = 0;
        int playTime = 0;
        int moveCount = 0;
        int playerTurn = 0;
        int appVer = 0;
        int playerResult = 0;
        int handTypeCount = 0;

        /// Holds when it holds for every field but `gameID` and `appVer`, so two records may be unordered.
        bool operator<=(const CheckmateInfo& other) const;
        bool operator>=(const CheckmateInfo& other) const { return other <= *this; }
    };

    static const CheckmateInfo minVal;
    static const CheckmateInfo maxVal;

    /// At most one entry: the first confirmed mate that passes `FilterCheckmate`, else the first confirmed one.
    /// The walk ends at a listed mate that is none within nine plies, and at a move that does not fit its position.
    static std::vector<CheckmateInfo> Extract(const KifuData& kifuData, bool usesBoundFilter);

    /// The mate lies near the end of a game that went past its middle and, if asked, between the bounds.
    static bool FilterCheckmate(const CheckmateInfo& info, bool usesBoundFilter);

    /// How many kinds of piece the side holds.
    static int GetHandTypeCount(const Kyokumen& k, int sengo);

private:
    static inline CheckmateExplorer solver;
};

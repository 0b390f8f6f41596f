#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/te.h"
#include "runtime/date_time.h"

/// A game record, as screens, record slots and the server layer hand it to each other.
/// Make one with designated initialisers: `KifuData{.id = id, .kifu = moves}.withCheckmates(text)`.
struct KifuData {
    static constexpr char arraySplit = '_';
    static constexpr char dataSplit = ',';

    int id = 0;
    std::vector<Te> kifu;  ///< Side 0 moves first.
    int level = 0;         ///< The `PlayerType` of the computer's side.
    int result = 0;
    int playType = 0;  ///< -1 for a game just played; lessons are grouped by it.
    int time = 0;      ///< Whole seconds.
    int count = 0;     ///< The number of moves; for a lesson, its last move number.
    int order = 0;     ///< 1 when the computer played side 0.
    int unique = 0;
    int oute_count = 0;
    std::string title;
    DateTime insertDataTtime;

    /// Mate i begins after `checkmateStartIntList[i]` moves and is `checkmateDepthIntList[i]` plies long.
    std::vector<int> checkmateStartIntList;
    std::vector<int> checkmateDepthIntList;

    // Free fields. The comments say what the opening lessons keep in them.

    int int01 = 0;         ///< The first move number.
    std::string string01;  ///< The title.
    std::string string02;  ///< The messages, joined by "_".
    int slot = 0;          ///< The index in the lesson list.
    std::string string03;  ///< The description.

    /// This record with the mates of a checkmate list string such as "1_126_3,2_130_3" (ordinal, start, depth).
    /// Nothing when the text is malformed.
    std::optional<KifuData> withCheckmates(std::string_view checkmate) const;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/kifu_data.h"
#include "runtime/date_time.h"

/// A game as a record slot stores it. The opening lessons are records of this kind too.
/// Make one with designated initialisers; the order of the fields is that of the stored members.
struct KifuLocalUserData {
    /// The values of `unique`.
    enum Ending : int { playedOut, resigned, repeated };

    int id = 0;  ///< The slot in which it was first saved.
    std::string generateId;
    std::string kifu;  ///< A move string.
    int level = 0;     ///< The computer's; -1 for a game between two persons.
    int result = 0;    ///< A `GameResult`.
    int playType = 0;  ///< 1 for a normal game, 0 for a guidance game.
    int time = 0;      ///< Whole seconds.
    int count = 0;     ///< The number of moves.
    int order = 0;     ///< 0 when the person moved first.
    int unique = 0;
    int outeCount = 0;  ///< Checks in a row at the end.
    int appVer = 0;
    int int01 = 0;  ///< 1 when undo was used.
    int int02 = 0;
    int int03 = 0;
    std::string string01;  ///< The title.
    std::string string02;  ///< A checkmate list string.
    std::string string03;
    DateTime insertDatetime;
    DateTime insertDate;

    /// Printable ASCII only, with dates as `05/01/2024 21:03:17`.
    std::string toJson() const;
    /// An absent member leaves its field empty. Nothing for a text that is no object or has a member of the wrong type.
    static std::optional<KifuLocalUserData> fromJson(std::string_view text);

    /// The game with its moves read. Nothing when it has none, or when they break the rules from the start position.
    std::optional<KifuData> toKifuData() const;

    bool operator==(const KifuLocalUserData&) const = default;
};

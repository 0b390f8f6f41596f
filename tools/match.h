#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/devtools/self_play.h"
#include "tools/commands.h"

/// "Cpu0" to "Cpu13", with ":material" for a player that counts material alone.
Contestant parseContestant(std::string_view text);

/// Games as one player saw them.
struct MatchScore {
    int wins = 0;
    int draws = 0;
    int losses = 0;
};

/// Plays on all cores. Each short book opening is played twice, with the sides exchanged: game n opens with the book
/// moves that n / 2 seeds, `player` moving first where n is even.
std::vector<SelfPlayGame> playMatchGames(const Contestant& player, const Contestant& opponent, int games);
/// The games of `playMatchGames` as its `player` saw them.
MatchScore scoreOf(std::span<const SelfPlayGame> games);
MatchScore playMatch(const Contestant& player, const Contestant& opponent, int games);

/// `match A B GAMES [FILE]`. FILE receives the games, one a line: its number, the first and the second player, how it
/// ended (no-move, repetition, perpetual-check or move-limit), the winner (sente, gote or -) and its moves in USI.
void runMatch(const Invocation& call);
/// `think PLAYER`, for lines "SFEN [MOVE_NUMBER] [moves M1 M2 ...]": the moves are played from the position and
/// counted by the repetition rule, as a game counts them. Each line's noise is drawn afresh from `thinkSeed`, so an
/// answer depends on its own line alone and is the same in every run.
void runThink(const Invocation& call);
inline constexpr std::uint64_t thinkSeed = 1;

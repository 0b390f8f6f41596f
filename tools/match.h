#pragma once

#include <cstdint>

#include "engine/devtools/self_play.h"
#include "tools/commands.h"

/// Games as one player saw them.
struct MatchScore {
    int wins = 0;
    int draws = 0;
    int losses = 0;
};

/// Plays on all cores. Each short book opening is played twice, with the sides exchanged.
MatchScore playMatch(const Contestant& player, const Contestant& opponent, int games);

/// `match A B GAMES`
void runMatch(const Invocation& call);
/// `think PLAYER`. Each line's noise is drawn afresh from `thinkSeed`, so an answer depends on its own line alone and
/// is the same in every run.
void runThink(const Invocation& call);
inline constexpr std::uint64_t thinkSeed = 1;

#pragma once

#include "tools/commands.h"

/// `long-mates BOUND`: for each move string of the input, one SFEN line, with its move number, for every position of
/// the game where the side to move has a mate that is shorter than the line that the proof-number solver proves at
/// some bound from 3 to BOUND.
void runLongMates(const Invocation& call);

/// `finish-mates PLAYER`: plays PLAYER, as the side to move of each SFEN line of the input, against the defence that
/// puts its mate furthest off: each reply after which the shortest mate within seven plies is longest, or after which
/// there is none. One line each: the shortest mate at the start, the longest mate that PLAYER looks for, the plies
/// it took to mate or "-" where it did not within twice the start's mate and ten more, and how many positions
/// occurred more than once.
void runFinishMates(const Invocation& call);

#pragma once

#include "tools/commands.h"

/// `mate BOUND`: for each SFEN line of the input, the lengths that the full-width and the proof-number search find.
void runMate(const Invocation& call);

/// `analyze-mates`: for each move string of the input, the deepest mates that the game passes through.
void runAnalyzeMates(const Invocation& call);

/// `filter-mates`: for each input line "MOVES MATE_LIST", the start, depth and number of mating lines of the mate that
/// the filter keeps, or "None".
void runFilterMates(const Invocation& call);

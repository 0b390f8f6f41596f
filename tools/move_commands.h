#pragma once

#include "tools/commands.h"

/// `perft DEPTH [SFEN]`. The SFEN may be one argument or one for each of its fields.
void runPerft(const Invocation& call);

/// `moves`: for each SFEN line of the input, its legal moves in generation order.
void runMoves(const Invocation& call);

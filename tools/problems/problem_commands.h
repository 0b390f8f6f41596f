#pragma once

#include "tools/commands.h"

/// `source-games GAMES SEED`: self-play games of the stronger levels from book openings, one move string a line.
void runSourceGames(const Invocation& call);

/// `mine-problems FILE`: writes the problem tables that the games of the input give.
void runMineProblems(const Invocation& call);

#pragma once

#include "server/userproblems/user_problem_manager.h"

/// Whether a record from the server can be put on a board: its position reads, keeps `PlacementRules`, has exactly
/// one defending king, and its length is positive and odd. A draft may also have no length yet, and only a draft may
/// leave the defender in check.
bool isWellFormed(const QB::UserProblemDto& problem);

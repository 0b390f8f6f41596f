#pragma once

#include <vector>

#include "catalogue/problem_file.h"
#include "tools/problems/problem_picker.h"

/// Fills the tables from the candidates of `games`. Throws `std::runtime_error` when there are too few.
ProblemTables makeProblemTables(const std::vector<MinedGame>& games);

#pragma once

#include <vector>

#include "catalogue/difficulty.h"
#include "catalogue/tumeshogi_data.h"

/// A problem that keeps its stage whenever the tables are made again.
struct FixedProblem {
    Difficulty difficulty;
    int stage;
    TumeshogiData problem;
};

std::vector<FixedProblem> fixedProblems();

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/difficulty.h"
#include "catalogue/tumeshogi_data.h"

/// The problems of each difficulty in stage order, indexed by `Difficulty`.
using ProblemTables = std::array<std::vector<TumeshogiData>, allDifficulties.size()>;

/// The text form of the catalogue: a header line, then one row `difficulty,id,startTurn,te_num,kifu` per problem.
namespace ProblemFile {

inline constexpr std::string_view assetName = "problems.csv";

/// Nothing when any line is malformed: skipping one would renumber the stages that saved progress refers to.
std::optional<ProblemTables> parse(std::string_view text);

std::string format(const ProblemTables& tables);

}  // namespace ProblemFile

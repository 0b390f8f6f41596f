#pragma once

#include <string>

#include "catalogue/difficulty.h"
#include "runtime/ui/widgets.h"

/// How many of all plays of a built-in problem ended in its mate.
namespace NationalRate {

/// Counts a finished play on the server and writes the problem's rate into `label` when it arrives; the label stays as
/// it is when none does. The rate may or may not include this play.
void report(Difficulty difficulty, int stage, bool solved, Label& label);

/// As "66 %", cut and not rounded; "-" for figures that give no percentage.
std::string readOut(int plays, int failures);

}  // namespace NationalRate

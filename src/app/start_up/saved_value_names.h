#pragma once

#include <string>
#include <vector>

#include "shell/language.h"

/// What the player calls the saved values: the store's keys are the game's own, and some are codes, so a notice names
/// what the player knows of each, and the rest together as other settings.
namespace SavedValueNames {

/// The names of what `keys` hold, each once, in the order first met, with other settings last; joined as a list of
/// the language.
std::string listed(const std::vector<std::string>& keys, Language::LANGUAGE language);

}  // namespace SavedValueNames

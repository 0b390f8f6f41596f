#pragma once

#include <string>

/// A random UUID in its 36-character form, in lower case. It takes nothing from the game's random source.
std::string newUuid();

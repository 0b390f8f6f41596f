#pragma once

#include <cstdint>

#include "engine/core/kyokumen.h"

/// The number of legal move sequences of `depth` plies, by which the generator is verified and timed.
/// The position is the same afterwards.
std::uint64_t perft(Kyokumen& kyokumen, int sengo, int depth);

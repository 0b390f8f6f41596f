#pragma once

#include <cstdint>

/// The game's random source. Each thread has its own, so the data tools can seed their workers apart.
/// A seed gives the same numbers on every machine.
namespace Random {

void seed(std::uint64_t value);

std::uint64_t bits();

/// A number from `min` up to but not including `max`; `min` when that range is empty.
int range(int min, int max);

/// A number from 0 up to but not including 1.
float unit();

}  // namespace Random

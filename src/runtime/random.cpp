/*
 * Every number comes from the calling thread's own generator, which is randomly seeded until
 * `seed` is called.
 */
#include "runtime/random.h"

#include <random>

namespace Random {
namespace {
thread_local std::mt19937_64 generator{std::random_device{}()};
}

void seed(std::uint64_t value) {
    generator.seed(value);
}

std::uint64_t bits() {
    return generator();
}

int range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(bits() % span));
}

float unit() {
    constexpr int precision = 24;
    // The top 24 bits fit a float exactly, so the largest result stays below 1.
    return static_cast<float>(bits() >> (64 - precision)) / (1 << precision);
}

}  // namespace Random

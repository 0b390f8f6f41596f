/*
 * A pair of whole numbers with value equality and a hash that agrees with it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "runtime/geometry.h"

namespace Quill {

struct Point {
    int x = 0, y = 0;

    static const Point Zero;
    static const Point One;

    void Set(Point point) { *this = point; }
    void Set(int newX, int newY) { *this = {newX, newY}; }
    /// Reals are cut towards zero.
    void Set(float newX, float newY) { Set(static_cast<int>(newX), static_cast<int>(newY)); }
    // Goes through the overload for reals, so {1.9, -1.9} gives (1, -1).
    void Set(Vec2 vector2) { Set(vector2.x, vector2.y); }

    Point Clone() const { return *this; }
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

    bool operator==(const Point&) const = default;
    bool Equals(Point other) const { return *this == other; }
    int GetHashCode() const {
        // Unsigned, so that the sum and difference wrap instead of overflowing; (3, 1) hashes to 4
        // ^ 2 = 6.
        const auto a = static_cast<std::uint32_t>(x), b = static_cast<std::uint32_t>(y);
        return static_cast<int>((a + b) ^ (a - b));
    }
};

inline constexpr Point Point::Zero{0, 0};
inline constexpr Point Point::One{1, 1};

}  // namespace Quill

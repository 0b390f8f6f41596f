#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

/// Numbers read from JSON that a player's file may hold at any size. One that the type cannot hold is no value of it,
/// never one cut to fit.
namespace JsonNumbers {

inline std::optional<int> toInt(const nlohmann::json& value) {
    constexpr auto least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(most)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= least && number <= most) return static_cast<int>(number);
    }
    return std::nullopt;
}

inline std::optional<float> toFloat(const nlohmann::json& value) {
    if (!value.is_number_float()) return std::nullopt;
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

}  // namespace JsonNumbers

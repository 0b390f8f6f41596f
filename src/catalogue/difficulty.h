#pragma once

#include <array>
#include <string_view>

/// The tables of the catalogue: mates in one, three and five, and one that is still empty.
enum class Difficulty { Easy, Normal, Hard, Master };

inline constexpr std::array allDifficulties{Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Master};

/// The difficulty being played. It lasts for the run and is not saved.
inline Difficulty currentDifficulty = Difficulty::Easy;

/// "Easy" for a value outside the enum.
constexpr std::string_view difficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Normal:
            return "Normal";
        case Difficulty::Hard:
            return "Hard";
        case Difficulty::Master:
            return "Master";
        default:
            return "Easy";
    }
}

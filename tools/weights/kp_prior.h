#pragma once

#include <optional>

#include "tools/weights/kp_entry.h"

/// The range of a trained weight. Only the two fixed extremes lie outside it.
inline constexpr int lowestTrainedWeight = -277;
inline constexpr int highestTrainedWeight = 336;

/// The value of a weight that training leaves alone: the zeros of what cannot occur, and the landmark entries by which
/// a table's orientation is checked.
std::optional<int> fixedWeight(int index);

/// Where training starts, and what it falls back on for want of examples: the king belongs in a corner with its
/// generals around it, and the opponent's pieces are the more dangerous the nearer they come.
int priorWeight(const KpEntry& entry);

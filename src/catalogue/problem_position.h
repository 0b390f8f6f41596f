#pragma once

#include <optional>

#include "catalogue/tumeshogi_data.h"
#include "engine/core/kyokumen.h"

/// The problem's position: the first `startTurn` moves of its game played from the start; nothing where its move
/// string does not read or is too short.
std::optional<Kyokumen> problemPosition(const TumeshogiData& problem);

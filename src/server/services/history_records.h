#pragma once

#include <array>

#include "server/wire/pairs.h"

namespace Quill::WebService {

/// One event of the player's history. What the free fields mean depends on `type`; those without a value are not sent.
struct CommonHistory {
    Wire::Number type;
    Wire::Text string01, string02, string03;
    /// `int01` to `int30`.
    std::array<Wire::Number, 30> ints;
};

enum class StageResultType { None, Success, Failure, Interruption };

struct StagePlay {
    int stageId = 0, stageVer = 0, playTime = 0;
    StageResultType resultType = StageResultType::None;
    /// `int01` to `int05`.
    std::array<Wire::Number, 5> ints;
};

}  // namespace Quill::WebService

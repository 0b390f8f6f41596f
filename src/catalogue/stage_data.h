#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/kifu_data.h"

/// Sample records for the developers' tools.
struct StageData {
    /// A move string of 133 moves.
    static const std::string_view sampleGame;
    /// The checkmate list string of `sampleGame`: mates of exactly these lengths that the game passes by.
    static const std::string_view sampleGameMates;

    /// The sample game under two ids.
    static std::vector<KifuData> KifuStageData();
    /// A sample record with these moves and the mates of this checkmate list string, which must be well formed.
    static KifuData sampleRecord(int id, std::string_view moves, int count, std::string_view checkmates);

    /// Sample records have no date.
    static DateTime StringToDateTime(std::string_view /*text*/) { return {}; }
};

/// A spreadsheet's rows and the table text made of them.
struct ExcelToStageFormat {
    std::string sourceText;
    std::string resultText;
};

struct Stage {
    int Index = 0;
};

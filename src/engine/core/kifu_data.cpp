/*
 * Builds a copy of a record with its mate lists replaced from text, leaving the original
 * untouched.
 */
#include "engine/core/kifu_data.h"

#include "runtime/text_fields.h"

std::optional<KifuData> KifuData::withCheckmates(std::string_view checkmate) const {
    KifuData record = *this;
    record.checkmateStartIntList.clear();
    record.checkmateDepthIntList.clear();
    if (checkmate.empty()) return record;

    for (const std::string& entry : TextFields::split(checkmate, dataSplit)) {
        const auto numbers = TextFields::split(entry, arraySplit);
        // In "1_126_3" the start is 126 and the depth 3; the ordinal is not parsed. One bad entry
        // refuses the whole text.
        if (numbers.size() < 3) return std::nullopt;
        const std::optional<int> start = TextFields::toInt(numbers[1]);
        const std::optional<int> depth = TextFields::toInt(numbers[2]);
        if (!start || !depth) return std::nullopt;
        record.checkmateStartIntList.push_back(*start);
        record.checkmateDepthIntList.push_back(*depth);
    }
    return record;
}

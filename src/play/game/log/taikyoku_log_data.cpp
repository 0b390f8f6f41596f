/*
 * Reads and writes game log entries as text. Reading is lenient, dropping each malformed piece on
 * its own, so one damaged entry does not cost the rest of the log.
 */
#include "play/game/log/taikyoku_log_data.h"

#include <optional>

#include "runtime/text_fields.h"

namespace {

std::optional<TaikyokuLogData> readEntry(std::string_view text) {
    const auto fields = TextFields::split(text, TaikyokuLogData::dataSplit);
    if (fields.size() != 4) return {};
    const auto date = DateTime::parse(fields[0]);
    const auto level = TextFields::toInt(fields[1]);
    const auto sente = TextFields::toInt(fields[2]);
    const auto result = TextFields::toInt(fields[3]);
    if (!date || !level || !sente || !result) return {};

    const auto playerType = static_cast<PlayerType>(*level);
    // Other code uses the level as an array index with at(), so a level out of range must not get
    // through.
    if (playerType < PlayerType::Player || playerType > PlayerType::Cpu13) return {};
    return TaikyokuLogData{.date = *date, .playerType = playerType, .sente = *sente, .result = *result};
}

}  // namespace

TaikyokuLogData TaikyokuLogData::endingNow(const std::array<PlayerType, 2>& playerTypes, int result) {
    // A computer on side 0 gives sente 1. A person there gives 0, also when both sides are
    // persons.
    return {.date = Clock::now(),
            .playerType = computerOf(playerTypes),
            .sente = playerTypes[0] != PlayerType::Player,
            .result = result};
}

std::vector<TaikyokuLogData> TaikyokuLogData::readAll(std::string_view text) {
    std::vector<TaikyokuLogData> entries;
    for (const std::string& piece : TextFields::split(text, arraySplit)) {
        if (auto entry = readEntry(piece)) entries.push_back(std::move(*entry));
    }
    return entries;
}

std::string TaikyokuLogData::toText() const {
    const std::vector fields{date.format(), std::to_string(static_cast<int>(playerType)), std::to_string(sente),
                             std::to_string(result)};
    // The closing separator lets entries be appended to the log by plain concatenation. An empty
    // piece after the last one lacks the four fields and is skipped by readAll().
    return TextFields::join(fields, dataSplit) + arraySplit;
}

/*
 * Turns a saved game into one line of JSON and back, and then into a playable `KifuData`. Both
 * directions walk the same field list in `forEachField`, so a field is written and read under one
 * name. `written` and `read` treat dates apart from other types. `fromJson` checks only the form
 * of the text; whether the moves can be played is left to `toKifuData`.
 */
#include "play/records/kifu_local_user_data.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/kifu_check.h"
#include "engine/core/move_string.h"
#include "runtime/log.h"

namespace {

using Json = nlohmann::ordered_json;

// The template takes a const record for writing and a mutable one for reading. The names are the
// stored keys: change one, and records saved before lose that field on loading.
template <class Record, class Visitor>
void forEachField(Record& record, Visitor visit) {
    visit("id", record.id);
    visit("generateId", record.generateId);
    visit("kifu", record.kifu);
    visit("level", record.level);
    visit("result", record.result);
    visit("playType", record.playType);
    visit("time", record.time);
    visit("count", record.count);
    visit("order", record.order);
    visit("unique", record.unique);
    visit("outeCount", record.outeCount);
    visit("appVer", record.appVer);
    visit("int01", record.int01);
    visit("int02", record.int02);
    visit("int03", record.int03);
    visit("string01", record.string01);
    visit("string02", record.string02);
    visit("string03", record.string03);
    visit("insertDatetime", record.insertDatetime);
    visit("insertDate", record.insertDate);
}

template <class Field>
Json written(const Field& field) {
    return field;
}

Json written(const DateTime& field) {
    return field.format("MM/dd/yyyy HH:mm:ss");
}

template <class Field>
void read(const Json& value, Field& field) {
    value.get_to(field);
}

/// A date that cannot be read is no reason to give up the game, so it stays empty.
void read(const Json& value, DateTime& field) {
    constexpr std::size_t monthAndDay = std::string_view("MM/dd").size();
    constexpr std::size_t year = std::string_view("yyyy").size();
    const auto text = value.get<std::string>();
    if (text.size() < monthAndDay + 1 + year) return;
    // `05/01/2024 21:03:17` becomes `2024/05/01 21:03:17`: characters 6 to 9, a slash, the first
    // 5, then the rest from 10 on.
    const std::string yearFirst =
        text.substr(monthAndDay + 1, year) + '/' + text.substr(0, monthAndDay) + text.substr(monthAndDay + 1 + year);
    field = DateTime::parse(yearFirst).value_or(DateTime());
}

std::string withUpperCaseEscapes(std::string json) {
    constexpr int digitCount = 4;
    for (auto at = json.begin(); at != json.end(); ++at) {
        if (*at != '\\' || *++at != 'u') continue;
        std::transform(at + 1, at + 1 + digitCount, at + 1, [](char c) { return static_cast<char>(std::toupper(c)); });
    }
    return json;
}

}  // namespace

std::string KifuLocalUserData::toJson() const {
    constexpr int oneLine = -1;
    Json object;
    forEachField(*this, [&](const char* name, const auto& field) { object[name] = written(field); });
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw.
    return withUpperCaseEscapes(object.dump(oneLine, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace));
}

std::optional<KifuLocalUserData> KifuLocalUserData::fromJson(std::string_view text) try {
    const Json object = Json::parse(text);
    if (!object.is_object()) return std::nullopt;
    KifuLocalUserData record;
    forEachField(record, [&](const char* name, auto& field) {
        const auto member = object.find(name);
        // A null member counts as absent. A wrong type throws, and the catch below gives up the
        // whole record.
        if (member != object.end() && !member->is_null()) read(*member, field);
    });
    return record;
} catch (const Json::exception&) {
    return std::nullopt;
}

std::optional<KifuData> KifuLocalUserData::toKifuData() const {
    if (kifu.empty()) {
        Debug::Log("手が空");
        return std::nullopt;
    }
    std::optional<std::vector<Te>> moves = MoveString::StringToKifu(kifu);
    if (!moves || !KifuCheck::AllLegalCheck(*moves).empty()) return std::nullopt;
    // The title comes from `string01`; the checkmates in `string02` are left for
    // `RecordSlots::KifuLoad` to add.
    return KifuData{.id = id,
                    .kifu = std::move(*moves),
                    .level = level,
                    .result = result,
                    .playType = playType,
                    .time = time,
                    .count = count,
                    .order = order,
                    .unique = unique,
                    .oute_count = outeCount,
                    .title = string01,
                    .insertDataTtime = insertDatetime};
}

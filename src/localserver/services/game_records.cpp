#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "localserver/services/services.h"

namespace Backend {
namespace {

constexpr int FreeFieldCount = 3;
constexpr std::size_t CharactersPerMove = 6;

/// The date given to the shipped games, which were never uploaded.
constexpr const char* ShippedDate = "2026-01-01T00:00:00";

Json recordsWhere(const Call& call, const std::string& column, const Json& key) {
    return call.db.rows(
        R"(SELECT id, generate_id AS generateId, kifu, level, result, play_type AS playType, time, count,
                                  "order", "unique", oute_count AS outeCount, app_ver AS appVer, int01, int02, int03,
                                  string01, string02, string03, insert_datetime AS insertDatetime,
                                  date(insert_datetime) || 'T00:00:00' AS insertDate
                           FROM game_records WHERE )" +
            column + " = ? ORDER BY id DESC LIMIT 100",
        {key});
}

/// The move string of a built-in problem's source game. These are asked for rarely, so the file is read each time.
std::optional<std::string> findSourceGame(const std::filesystem::path& problemsFile, int id) {
    const std::string wanted = std::to_string(id) + ",";
    std::ifstream file(problemsFile);
    for (std::string row; std::getline(file, row);) {
        // A row is "difficulty,id,startTurn,te_num,kifu".
        if (row.compare(row.find(',') + 1, wanted.size(), wanted) == 0) return row.substr(row.rfind(',') + 1);
    }
    return std::nullopt;
}

Json loadById(const Call& call, const std::filesystem::path& problemsFile) {
    const int id = call.form.number("id");
    Json records = recordsWhere(call, "id", id);
    if (!records.empty()) return {{"list", std::move(records)}};
    if (const std::optional<std::string> moves = findSourceGame(problemsFile, id)) {
        records.push_back({{"id", id},
                           {"generateId", ""},
                           {"kifu", *moves},
                           {"count", moves->size() / CharactersPerMove},
                           {"insertDatetime", ShippedDate},
                           {"insertDate", ShippedDate}});
    }
    return {{"list", std::move(records)}};
}

Json loadByUser(const Call& call) {
    return {{"list", recordsWhere(call, "generate_id", call.form.nonEmptyText("generate_id"))}};
}

Json insertRecord(const Call& call) {
    Json record = call.form.record(
        numberedUpTo("int", FreeFieldCount,
                     {"level", "result", "play_type", "time", "count", "order", "unique", "oute_count", "app_ver"}),
        numberedUpTo("string", FreeFieldCount, {"kifu"}), Length::Document);
    record["generate_id"] = call.senderIfNamed("generate_id");
    return {{"list", recordsWhere(call, "id", call.append("game_records", std::move(record)))}};
}

}  // namespace

void addGameRecordRoutes(Routes& routes, const std::filesystem::path& problemsFile) {
    routes.older("kifu/insertKifu", insertRecord);
    routes.older("kifu/loadKifuId", [problemsFile](const Call& call) { return loadById(call, problemsFile); });
    routes.older("kifu/loadKifuGenerateId", loadByUser);
}

}  // namespace Backend

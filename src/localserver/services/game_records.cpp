/*
 * Stores uploaded games in game_records and answers load requests, each with a "list" of rows in
 * one shape. Both loads and the answer to an insert go through recordsWhere. A load by id tries
 * the table first and turns to the problems file only when no row has that id, so a stored record
 * hides a shipped game with the same number.
 */
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "localserver/services/services.h"

namespace Backend {
namespace {

// Must agree with the int and string columns that recordsWhere selects by name.
constexpr int FreeFieldCount = 3;
constexpr std::size_t CharactersPerMove = 6;

/// The date given to the shipped games, which were never uploaded.
constexpr const char* ShippedDate = "2026-01-01T00:00:00";

// The column name is pasted into the SQL, so callers pass a literal, never request data; the key
// is bound. "order" and "unique" are quoted because both are SQL keywords.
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

/// A built-in problem's source game, as far as its row holds it: the moves to the problem's position and its solution.
struct SourceGame {
    std::string moves;
    /// The checkmate list string of the one mate that the problem is made of, and that mate's length in plies.
    std::string checkmates;
    int deepest = 0;
};

// Accepts a text only if all of it is one number that fits an int: "12" gives 12, while "", "12a"
// and " 12" give nothing.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A row is "difficulty,id,startTurn,te_num,kifu". These are asked for rarely, so the file is read each time.
std::optional<SourceGame> findSourceGame(const std::filesystem::path& problemsFile, int id) {
    // A file that cannot be opened yields no rows, so the caller answers with an empty list.
    std::ifstream file(problemsFile);
    for (std::string row; std::getline(file, row);) {
        std::istringstream fields(row);
        std::string difficulty, rowId, startTurn, te_num, moves;
        std::getline(fields, difficulty, ',');
        std::getline(fields, rowId, ',');
        // An id that is no number compares unequal to every id, so a heading or damaged row is
        // passed over.
        if (wholeNumber(rowId) != id) continue;
        std::getline(fields, startTurn, ',');
        std::getline(fields, te_num, ',');
        // Read without a separator, so the moves are the rest of the row, commas included.
        std::getline(fields, moves);
        const std::optional<int> start = wholeNumber(startTurn);
        const std::optional<int> depth = wholeNumber(te_num);
        // The first row with the id decides: if its numbers are unreadable, the search ends
        // without trying later rows.
        if (!start || !depth) return std::nullopt;
        // A startTurn of 24 and a te_num of 3 give the checkmates "1_24_3" and a deepest of 3.
        return SourceGame{.moves = std::move(moves),
                          .checkmates = "1_" + std::to_string(*start) + "_" + std::to_string(*depth),
                          .deepest = *depth};
    }
    return std::nullopt;
}

Json loadById(const Call& call, const std::filesystem::path& problemsFile) {
    const int id = call.form.number("id");
    Json records = recordsWhere(call, "id", id);
    if (!records.empty()) return {{"list", std::move(records)}};
    if (const std::optional<SourceGame> game = findSourceGame(problemsFile, id)) {
        // Carries fewer keys than a stored row. The count comes from the length of the moves: 150
        // characters make 25.
        records.push_back({{"id", id},
                           {"generateId", ""},
                           {"kifu", game->moves},
                           {"count", game->moves.size() / CharactersPerMove},
                           {"int02", game->deepest},
                           {"string02", game->checkmates},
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
        numberedUpTo("string", FreeFieldCount, {"kifu"}));
    // Set after the form's fields are copied, so the owner comes from the sender call.
    record["generate_id"] = call.senderIfNamed("generate_id");
    // Reads the new row back by the id that append returns, so the answer includes its stored
    // times.
    return {{"list", recordsWhere(call, "id", call.append("game_records", std::move(record)))}};
}

}  // namespace

void addGameRecordRoutes(Routes& routes, const std::filesystem::path& problemsFile) {
    routes.older("kifu/insertKifu", insertRecord);
    // The handler outlives this call, so it keeps its own copy of the path.
    routes.older("kifu/loadKifuId", [problemsFile](const Call& call) { return loadById(call, problemsFile); }).access =
        Access::Reads;
    routes.older("kifu/loadKifuGenerateId", loadByUser).access = Access::Reads;
}

}  // namespace Backend

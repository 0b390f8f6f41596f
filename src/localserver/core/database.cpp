#include "localserver/core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Backend {
namespace {

/// How long to wait while someone edits the file with another program.
constexpr int BusyTimeoutMs = 2000;

std::unique_ptr<SQLite::Database> open(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    if (std::error_code error; fs::exists(fs::symlink_status(file, error)) && !fs::is_regular_file(file, error)) {
        throw DamagedFile(file.string() + " is not a file");
    }
    return std::make_unique<SQLite::Database>(file.empty() ? ":memory:" : file.string(),
                                              SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
                                              BusyTimeoutMs);
}

std::string readScript(const fs::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

template <class JsonValues>
SQLite::Statement prepare(SQLite::Database& connection, const std::string& sql, const JsonValues& values) {
    SQLite::Statement statement(connection, sql);
    int index = 1;
    for (const Json& value : values) {
        if (value.is_string()) {
            statement.bind(index, value.get_ref<const std::string&>());
        } else if (!value.is_null()) {
            statement.bind(index, value.get<std::int64_t>());
        }
        ++index;
    }
    return statement;
}

Json valueOf(const SQLite::Column& column) {
    if (column.isNull()) return nullptr;
    if (column.isInteger()) return column.getInt64();
    return column.getString();
}

/// One piece of SQL for each column of the record, joined by commas.
std::string listColumns(const Json& record, std::string (*piece)(const std::string&)) {
    std::string list;
    for (const auto& entry : record.items()) list += (list.empty() ? "" : ", ") + piece('"' + entry.key() + '"');
    return list;
}

std::string insertStatement(const std::string& table, const Json& record) {
    return "INSERT INTO " + table + " (" + listColumns(record, [](const std::string& name) { return name; }) +
           ") VALUES (" + listColumns(record, [](const std::string&) { return std::string("?"); }) + ")";
}

bool isDamage(const SQLite::Exception& fault) {
    const int code = fault.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

}  // namespace

Database::Database(const fs::path& file, const std::vector<fs::path>& creationScripts, bool checkWhole) {
    try {
        connection = open(file);
        // A commit is in the log before it is acknowledged, so it survives a kill without a wait for the disk.
        runScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
        // Up to 32 MB, which keeps the ranking indexes of 100,000 players in memory.
        runScript("PRAGMA cache_size = -32000");
        if (checkWhole) {
            // A damaged page would otherwise fail only the requests that come to read it.
            const Json found = rows("PRAGMA integrity_check(1)");
            if (found.size() != 1 || found[0].begin()->get<std::string>() != "ok") {
                throw DamagedFile(file.string() + ": " + found.dump(-1, ' ', false, Json::error_handler_t::replace));
            }
        }
        transact([&] {
            if (exists("SELECT 1 FROM sqlite_schema LIMIT 1")) return;
            for (const fs::path& script : creationScripts) runScript(readScript(script));
        });
    } catch (const SQLite::Exception& fault) {
        const std::string what = (file.empty() ? ":memory:" : file.string()) + ": " + fault.what();
        if (checkWhole || isDamage(fault)) throw DamagedFile(what);
        throw std::runtime_error(what);
    }
}

Database::~Database() = default;

void Database::transact(const std::function<void()>& work) {
    const std::scoped_lock lock(mutex);
    SQLite::Transaction transaction(*connection, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

void Database::runScript(const std::string& script) {
    connection->exec(script);
}

int Database::run(const std::string& sql, Values values) {
    return prepare(*connection, sql, values).exec();
}

Json Database::rows(const std::string& sql, Values values) {
    SQLite::Statement statement = prepare(*connection, sql, values);
    Json result = Json::array();
    while (statement.executeStep()) {
        Json::object_t row;
        for (int column = 0; column < statement.getColumnCount(); ++column) {
            row.emplace(statement.getColumnName(column), valueOf(statement.getColumn(column)));
        }
        result.emplace_back(std::move(row));
    }
    return result;
}

std::int64_t Database::insert(const std::string& table, const Json& record) {
    prepare(*connection, insertStatement(table, record), record).exec();
    return connection->getLastInsertRowid();
}

void Database::upsert(const std::string& table, const Json& record) {
    const std::string changes =
        listColumns(record, [](const std::string& name) { return name + " = excluded." + name; });
    prepare(*connection, insertStatement(table, record) + " ON CONFLICT DO UPDATE SET " + changes, record).exec();
}

void Database::update(const std::string& table, const Json& record, const std::string& keyColumn, const Json& key) {
    const std::string changes = listColumns(record, [](const std::string& name) { return name + " = ?"; });
    std::vector<Json> values(record.begin(), record.end());
    values.push_back(key);
    prepare(*connection, "UPDATE " + table + " SET " + changes + " WHERE " + keyColumn + " = ?", values).exec();
}

}  // namespace Backend

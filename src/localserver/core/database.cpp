#include "localserver/core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Backend {
namespace {

using Reason = UnusableFile::Reason;

/// How long a request waits while someone edits the file with another program.
constexpr int BusyTimeoutMs = 2000;
/// Opening waits longer, since giving up there keeps the server from starting.
constexpr int OpeningBusyTimeoutMs = 5000;

bool standsThere(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

/// SQLite says only that it cannot open a file; the system says why.
void requireUsable(const fs::path& file) {
    if (file.empty()) return;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::error_code error;
    if (standsThere(file) && !fs::is_regular_file(file, error)) throw DamagedFile(file.string() + " is not a file");
    for (const char* companion : CompanionSuffixes) {
        const fs::path beside = file.string() + companion;
        if (standsThere(beside) && !fs::is_regular_file(beside, error)) {
            throw UnusableFile(Reason::InTheWay, beside, beside.string() + " is not a file");
        }
    }
    // In WAL mode the server makes files beside the database, so its folder must take new files.
    requireWritable(file.has_parent_path() ? file.parent_path() : fs::path("."), file);
}

std::unique_ptr<SQLite::Database> open(const fs::path& file) {
    requireUsable(file);
    return std::make_unique<SQLite::Database>(file.empty() ? ":memory:" : file.string(),
                                              SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
                                              OpeningBusyTimeoutMs);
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

}  // namespace

Database::Database(const fs::path& file, const std::vector<fs::path>& creationScripts, bool checkWhole)
    : file_(file), checkWhole_(checkWhole) {
    opening([&] {
        connection = open(file);
        sqlite3_update_hook(
            connection->getHandle(),
            [](void* added, int operation, const char*, const char*, sqlite3_int64) {
                if (operation == SQLITE_INSERT) ++*static_cast<std::int64_t*>(added);
            },
            &rowsAdded_);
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
            madeAfresh_ = true;
        });
    });
}

Database::~Database() = default;

void Database::opening(const std::function<void()>& work) {
    try {
        if (connection) connection->setBusyTimeout(OpeningBusyTimeoutMs);
        work();
        connection->setBusyTimeout(BusyTimeoutMs);
    } catch (const SQLite::Exception& fault) {
        fail(fault);
    }
}

void Database::fail(const SQLite::Exception& fault) const {
    const std::string what = (file_.empty() ? ":memory:" : file_.string()) + ": " + fault.what();
    switch (fault.getErrorCode() & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw UnusableFile(Reason::InUse, file_, what);
        case SQLITE_FULL:
            throw UnusableFile(Reason::DiskFull, file_, what);
        case SQLITE_READONLY:
            throw UnusableFile(Reason::ReadOnly, file_, what);
        case SQLITE_PERM:
        case SQLITE_AUTH:
            throw UnusableFile(Reason::NoPermission, file_, what);
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_NOMEM:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
            // The system's own error is asked for only here, where a call of the system failed: after any other
            // failure it may be left over from one that SQLite meant to fail.
            throw UnusableFile(UnusableFile::reasonOf(connection ? sqlite3_system_errno(connection->getHandle()) : 0),
                               file_, what);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            throw DamagedFile(what);
        default:
            if (checkWhole_) throw DamagedFile(what);
            throw std::runtime_error(what);
    }
}

void Database::transact(const std::function<void()>& work) {
    const std::scoped_lock lock(mutex);
    try {
        SQLite::Transaction transaction(*connection, SQLite::TransactionBehavior::IMMEDIATE);
        work();
        transaction.commit();
    } catch (const SQLite::Exception& fault) {
        // A write that the disk refuses is told as what it is, as at opening: the request fails for the storage.
        fail(fault);
    }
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

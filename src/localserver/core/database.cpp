#include "localserver/core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
// Debian's SQLite is built with the hook that sees a row added to any table; the update hook misses those of a table
// without rowids.
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace Backend {
namespace {

using Reason = UnusableFile::Reason;

/// How long a request waits while someone edits the file with another program.
constexpr int BusyTimeoutMs = 2000;
/// Opening waits longer, since giving up there keeps the server from starting.
constexpr int OpeningBusyTimeoutMs = 5000;

/// SQLite's name for a database in memory, which each connection that opens it is given anew: the server keeps such
/// a database as it keeps one without a name, on its one connection.
constexpr const char* InMemoryName = ":memory:";

fs::path fileOrInMemory(const fs::path& file) {
    return file == InMemoryName ? fs::path() : file;
}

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
    return std::make_unique<SQLite::Database>(file.empty() ? InMemoryName : file.string(),
                                              SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
                                              OpeningBusyTimeoutMs);
}

/// Makes a connection refuse to write for as long as it lives, where `now` is true.
class QueryOnly {
public:
    QueryOnly(SQLite::Database& connection, bool now) : connection(now ? &connection : nullptr) {
        if (now) connection.exec("PRAGMA query_only = 1");
    }
    ~QueryOnly() {
        if (connection) connection->exec("PRAGMA query_only = 0");
    }
    QueryOnly(const QueryOnly&) = delete;
    QueryOnly& operator=(const QueryOnly&) = delete;

private:
    SQLite::Database* connection;
};

/// Counts each row that a statement or a trigger is about to add.
void countAdded(void* added, sqlite3*, int operation, const char*, const char*, sqlite3_int64, sqlite3_int64) {
    if (operation == SQLITE_INSERT) ++*static_cast<std::int64_t*>(added);
}

std::string readScript(const fs::path& file) {
    const std::ifstream stream(file);
    // Read at once, before another call can change it.
    const int fault = errno;
    if (!stream) throw std::runtime_error("cannot read " + file.string() + ": " + std::strerror(fault));
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

template <class JsonValues>
void bindAll(SQLite::Statement& statement, const JsonValues& values) {
    int index = 1;
    for (const Json& value : values) {
        if (value.is_string()) {
            statement.bind(index, value.get_ref<const std::string&>());
        } else if (!value.is_null()) {
            statement.bind(index, value.get<std::int64_t>());
        }
        ++index;
    }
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

/// What runs on this thread inside `transact` or `read`: innermost first, so that work of one database may run
/// inside work of another.
class Database::Scope {
public:
    Scope(const Database& owner, SQLite::Database& connection, bool writes)
        : owner(owner), connection(connection), writes(writes), outer(std::exchange(innermost, this)) {}
    ~Scope() { innermost = outer; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    static const Scope* of(const Database& owner) {
        for (const Scope* scope = innermost; scope; scope = scope->outer) {
            if (&scope->owner == &owner) return scope;
        }
        return nullptr;
    }

    const Database& owner;
    SQLite::Database& connection;
    const bool writes;

private:
    static thread_local const Scope* innermost;
    const Scope* const outer;
};

thread_local const Database::Scope* Database::Scope::innermost = nullptr;

Database::Database(const fs::path& file, const std::vector<fs::path>& creationScripts, bool checkWhole)
    : file_(fileOrInMemory(file)), checkWhole_(checkWhole) {
    opening([&] {
        connection = open(file_);
        sqlite3_preupdate_hook(connection->getHandle(), countAdded, &rowsAdded_);
        const Scope scope(*this, *connection, true);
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
        // The constructor's work opens the connection, and puts it in scope, itself.
        std::optional<Scope> scope;
        if (connection) scope.emplace(*this, *connection, true);
        work();
        connection->setBusyTimeout(BusyTimeoutMs);
    } catch (const SQLite::Exception& fault) {
        fail(fault);
    }
}

void Database::fail(const SQLite::Exception& fault, const SQLite::Database* at) const {
    if (!at) at = connection.get();
    const std::string what = (file_.empty() ? InMemoryName : file_.string()) + ": " + fault.what();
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
            throw UnusableFile(UnusableFile::reasonOf(at ? sqlite3_system_errno(at->getHandle()) : 0), file_, what);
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
        const Scope scope(*this, *connection, true);
        SQLite::Transaction transaction(*connection, SQLite::TransactionBehavior::IMMEDIATE);
        work();
        transaction.commit();
    } catch (const SQLite::Exception& fault) {
        // A write that the disk refuses is told as what it is, as at opening: the request fails for the storage.
        fail(fault);
    }
}

void Database::read(const std::function<void()>& work) {
    // SQLite keeps a database in memory for its one connection.
    std::unique_lock<std::mutex> alone(mutex, std::defer_lock);
    if (file_.empty()) alone.lock();
    SQLite::Database* reading = nullptr;
    try {
        reading = file_.empty() ? connection.get() : &reader();
        const QueryOnly refusingWrites(*reading, file_.empty());
        const Scope scope(*this, *reading, false);
        SQLite::Transaction transaction(*reading, SQLite::TransactionBehavior::DEFERRED);
        work();
        transaction.commit();
    } catch (const SQLite::Exception& fault) {
        // The reading connection refuses to write, with this code alone; a disk that cannot be written adds its own.
        if (fault.getExtendedErrorCode() == SQLITE_READONLY) throw WriteInRead();
        fail(fault, reading);
    }
}

SQLite::Database& Database::reader() {
    const std::scoped_lock lock(readersMutex);
    std::unique_ptr<SQLite::Database>& reading = readers[std::this_thread::get_id()];
    if (!reading) {
        auto opened = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX,
                                                         BusyTimeoutMs);
        // Pages come from the system's cache, which all readers share, rather than from a cache of each reader's.
        opened->exec("PRAGMA query_only = 1; PRAGMA mmap_size = 268435456");
        reading = std::move(opened);
    }
    return *reading;
}

const Database::Scope& Database::scope() const {
    const Scope* found = Scope::of(*this);
    if (!found) throw std::logic_error("a statement outside transact and read");
    return *found;
}

template <class JsonValues>
SQLite::Statement Database::prepare(const std::string& sql, const JsonValues& values) {
    SQLite::Statement statement(scope().connection, sql);
    bindAll(statement, values);
    return statement;
}

void Database::runScript(const std::string& script) {
    const Scope& current = scope();
    if (!current.writes) throw WriteInRead();
    current.connection.exec(script);
}

int Database::run(const std::string& sql, Values values) {
    return prepare(sql, values).exec();
}

Json Database::rows(const std::string& sql, Values values) {
    SQLite::Statement statement = prepare(sql, values);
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
    prepare(insertStatement(table, record), record).exec();
    return scope().connection.getLastInsertRowid();
}

void Database::upsert(const std::string& table, const Json& record) {
    const std::string changes =
        listColumns(record, [](const std::string& name) { return name + " = excluded." + name; });
    prepare(insertStatement(table, record) + " ON CONFLICT DO UPDATE SET " + changes, record).exec();
}

void Database::update(const std::string& table, const Json& record, const std::string& keyColumn, const Json& key) {
    const std::string changes = listColumns(record, [](const std::string& name) { return name + " = ?"; });
    std::vector<Json> values(record.begin(), record.end());
    values.push_back(key);
    prepare("UPDATE " + table + " SET " + changes + " WHERE " + keyColumn + " = ?", values).exec();
}

}  // namespace Backend

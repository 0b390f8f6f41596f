#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "localserver/core/database_files.h"

namespace SQLite {
class Database;
class Exception;
class Statement;
}  // namespace SQLite

namespace Backend {

using Json = nlohmann::json;

/// Integers, texts and nulls for the "?" marks of a statement.
using Values = std::initializer_list<Json>;

/// A statement that would write, run inside `Database::read`: the work must be done again inside `transact`.
class WriteInRead : public std::logic_error {
public:
    WriteInRead() : std::logic_error("a statement that writes, run in a read") {}
};

/// SQLite with JSON rows. SQL text and table and column names come from our code only; all else is a bound value.
/// Every operation must run inside `transact` or `read`, on the thread that called it. Failures throw
/// std::runtime_error. The log of commits (WAL) lets reads run beside one another and beside the one write.
class Database {
public:
    /// Opens the file, or a database in memory when the path is empty. A new one is filled by the scripts. Throws
    /// DamagedFile for a file that is no database, and with `checkWhole` also for one damaged anywhere within;
    /// UnusableFile when the file cannot be used for a reason that is not in it (see `opening`).
    Database(const std::filesystem::path& file, const std::vector<std::filesystem::path>& creationScripts,
             bool checkWhole = false);
    ~Database();

    /// Runs `work`, which belongs to opening the file, waiting longer than a request would for another program to
    /// let go of it. A failure is thrown as what it means: UnusableFile when the database is busy, the disk full, or
    /// the system refuses or fails to read or write it; otherwise DamagedFile for a file that is no database or is
    /// damaged, and with `checkWhole` for any failure of SQLite within the data, such as tables of the wrong shape.
    void opening(const std::function<void()>& work);

    /// Whether this start made the database and filled it from the scripts.
    bool madeAfresh() const { return madeAfresh_; }

    /// Runs `work` alone and as a whole: committed when it returns, undone when it throws. Writes take turns on the
    /// one writing connection.
    void transact(const std::function<void()>& work);

    /// Runs `work` on one state of the database, beside other reads and the write, on a reading connection of this
    /// thread's own. A statement of it that would write throws WriteInRead, so that its caller may redo the work in
    /// `transact`. A database in memory has one connection, so there its reads take turns with the writes.
    void read(const std::function<void()>& work);

    void runScript(const std::string& script);

    /// The rows that every statement, and every trigger, has added since the file was opened, in every table, also
    /// in one without rowids.
    std::int64_t rowsAddedSoFar() const { return rowsAdded_; }

    /// Gives the number of rows changed.
    int run(const std::string& sql, Values values = {});

    /// An array of objects keyed by column name.
    Json rows(const std::string& sql, Values values = {});

    bool exists(const std::string& sql, Values values = {}) { return !rows(sql, values).empty(); }

    /// Adds `record`, an object keyed by column name, and gives its id.
    std::int64_t insert(const std::string& table, const Json& record);

    /// Adds `record`, or sets its columns in the row that has the same unique key.
    void upsert(const std::string& table, const Json& record);

    /// Sets the columns of `record` in the rows whose `keyColumn` holds `key`.
    void update(const std::string& table, const Json& record, const std::string& keyColumn, const Json& key);

private:
    class Scope;

    /// Throws what `fault` of the connection `at` (else the writing one) means.
    [[noreturn]] void fail(const SQLite::Exception& fault, const SQLite::Database* at = nullptr) const;

    /// The connection of the `transact` or `read` that this thread runs, and whether it may write.
    const Scope& scope() const;

    /// Opened on this thread's first read, and kept for its next.
    SQLite::Database& reader();

    /// A statement of the connection in scope, with the "?" marks bound. Throws WriteInRead for one that would write
    /// in a read.
    template <class JsonValues>
    SQLite::Statement prepare(const std::string& sql, const JsonValues& values);

    std::filesystem::path file_;
    bool checkWhole_;
    bool madeAfresh_ = false;
    std::int64_t rowsAdded_ = 0;
    std::mutex mutex;
    std::unique_ptr<SQLite::Database> connection;
    std::mutex readersMutex;
    /// Declared after the writing connection, so each is closed before it: the writer is the last, and folds the log
    /// back into the file.
    std::map<std::thread::id, std::unique_ptr<SQLite::Database>> readers;
};

}  // namespace Backend

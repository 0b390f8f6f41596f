#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "localserver/core/database_files.h"

namespace SQLite {
class Database;
class Exception;
}  // namespace SQLite

namespace Backend {

using Json = nlohmann::json;

/// Integers, texts and nulls for the "?" marks of a statement.
using Values = std::initializer_list<Json>;

/// SQLite with JSON rows. SQL text and table and column names come from our code only; all else is a bound value.
/// Every operation must run inside `transact`. Failures throw std::runtime_error.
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

    /// Runs `work` alone and as a whole: committed when it returns, undone when it throws.
    void transact(const std::function<void()>& work);

    void runScript(const std::string& script);

    /// The rows that every statement, and every trigger, has added since the file was opened.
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
    [[noreturn]] void fail(const SQLite::Exception& fault) const;

    std::filesystem::path file_;
    bool checkWhole_;
    bool madeAfresh_ = false;
    std::int64_t rowsAdded_ = 0;
    std::mutex mutex;
    std::unique_ptr<SQLite::Database> connection;
};

}  // namespace Backend

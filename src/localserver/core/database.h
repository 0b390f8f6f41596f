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

namespace SQLite {
class Database;
}

namespace Backend {

using Json = nlohmann::json;

/// Integers, texts and nulls for the "?" marks of a statement.
using Values = std::initializer_list<Json>;

/// The file is no database, is damaged, or is a folder or such in the place of a file.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// SQLite with JSON rows. SQL text and table and column names come from our code only; all else is a bound value.
/// Every operation must run inside `transact`. Failures throw std::runtime_error.
class Database {
public:
    /// Opens the file, or a database in memory when the path is empty. A new one is filled by the scripts. Throws
    /// DamagedFile for a file that is no database, and with `checkWhole` also for one damaged anywhere within or that
    /// SQLite cannot open or fill for any other reason.
    Database(const std::filesystem::path& file, const std::vector<std::filesystem::path>& creationScripts,
             bool checkWhole = false);
    ~Database();

    /// Runs `work` alone and as a whole: committed when it returns, undone when it throws.
    void transact(const std::function<void()>& work);

    void runScript(const std::string& script);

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
    std::mutex mutex;
    std::unique_ptr<SQLite::Database> connection;
};

}  // namespace Backend

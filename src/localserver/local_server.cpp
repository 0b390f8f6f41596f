/*
 * Puts the server together from a database, a router and a listener, and gives its owner direct
 * access to the tables. Construction goes strictly in that order: the database is opened, upgraded
 * and, if asked, checked before the listener exists to take a request. Calls from the owner go
 * through the same database as the requests, each in a transaction. Damage found on the way is
 * rethrown as the public exception type.
 */
#include "localserver/local_server.h"

#include <ctime>
#include <set>
#include <utility>
#include <vector>

#include "localserver/core/database.h"
#include "localserver/core/http_listener.h"
#include "localserver/core/router.h"
#include "localserver/services/services.h"

using namespace Backend;

namespace {

std::int64_t systemClock() {
    return std::time(nullptr);
}

std::vector<std::filesystem::path> creationScripts(const std::filesystem::path& assetsFolder) {
    return {assetsFolder / "server/schema.sql", assetsFolder / "server/seed.sql"};
}

/// Each table and column of the database, as "table.column".
std::set<std::string> columnsOf(Database& database) {
    std::set<std::string> columns;
    database.transact([&] {
        // Joins each table to its own column list, giving names such as "users.generate_id".
        // Tables whose names begin with "sqlite" are left out, as SQLite keeps its own under such
        // names.
        for (const Json& row : database.rows("SELECT tables.name || '.' || columns.name AS name FROM sqlite_schema AS "
                                             "tables JOIN pragma_table_info(tables.name) AS columns "
                                             "WHERE tables.type = 'table' AND tables.name NOT LIKE 'sqlite%'")) {
            columns.insert(row["name"].get<std::string>());
        }
    });
    return columns;
}

/// Made by another program or emptied by hand, the file may lack what every request relies on.
void requireEveryColumn(Database& database, const std::filesystem::path& file,
                        const std::vector<std::filesystem::path>& scripts) {
    // A fresh database made from the same scripts serves as the pattern, so no list of columns has
    // to be kept here.
    Database model({}, scripts);
    const std::set<std::string> found = columnsOf(database);
    for (const std::string& column : columnsOf(model)) {
        // Checked one way only: further tables and columns in the file do no harm, and the first
        // one lacking ends the check.
        if (!found.contains(column)) throw DamagedFile(file.string() + " has no " + column);
    }
}

/// Before the first request can come. With `check`, a database that cannot be upgraded for what is in it, or that lacks
/// a column of a new one, counts as damaged.
Database& upgraded(Database& database, const LocalServer::Options& options) {
    database.opening([&] {
        upgradeUserTables(database);
        upgradeProblemTables(database);
        upgradePresentTables(database);
        // After the upgrades, so that a column which one of them adds counts as found.
        if (options.checkDatabase) {
            requireEveryColumn(database, options.databaseFile, creationScripts(options.assetsFolder));
        }
    });
    return database;
}

}  // namespace

struct LocalServer::Parts {
    // The options are this constructor's own copy, and parts of them are moved out on the way. The
    // listener therefore takes the member `host`, as the option has been emptied by then.
    explicit Parts(Options options)
        : host(std::move(options.host)),
          database(options.databaseFile, creationScripts(options.assetsFolder), options.checkDatabase),
          router(upgraded(database, options), options.clock ? std::move(options.clock) : systemClock,
                 allRoutes(options.assetsFolder), options.budgets),
          listener(host, options.port, {.deadline = options.deadline, .ipv6PeerBits = options.ipv6PeerBits},
                   [this](const HttpRequest& request) { return router.answer(request); }) {}

    // The order of these members matters. Each is built from those above it, and they are
    // destroyed from the bottom up, so the listener is gone before the router and database that
    // its callback uses.
    std::string host;
    Database database;
    Router router;
    HttpListener listener;
};

// The try covers the initializer too, which is where the database is opened. Exceptions of other
// types pass through unchanged.
LocalServer::LocalServer(Options options) try : parts(std::make_unique<Parts>(std::move(options))) {
} catch (const DamagedFile& fault) {
    throw DamagedDatabase(fault.what());
}

// Defined here because destroying `parts` needs the complete type, which the header only declares.
LocalServer::~LocalServer() = default;

std::string LocalServer::url() const {
    const bool isIpv6 = parts->host.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + parts->host + "]" : parts->host) + ":" + std::to_string(port());
}

int LocalServer::port() const {
    return parts->listener.port();
}

void LocalServer::execute(const std::string& script) {
    parts->database.transact([&] { parts->database.runScript(script); });
}

bool LocalServer::madeDatabase() const {
    return parts->database.madeAfresh();
}

bool LocalServer::knowsUser(const std::string& generateId) {
    // Only whether a row comes back matters, so a constant is selected. The id is bound as a
    // value, so quotes in it cannot alter the statement.
    return !query("SELECT 1 FROM users WHERE generate_id = ?", {generateId}).empty();
}

nlohmann::json LocalServer::query(const std::string& sql, std::initializer_list<nlohmann::json> values) {
    Json rows;
    // A transaction even for a SELECT, since the statement may be one that writes. The rows are
    // copied out for use after it ends.
    parts->database.transact([&] { rows = parts->database.rows(sql, values); });
    return rows;
}

#include "localserver/local_server.h"

#include <ctime>
#include <utility>

#include "localserver/core/database.h"
#include "localserver/core/http_listener.h"
#include "localserver/core/router.h"
#include "localserver/services/services.h"

using namespace Backend;

namespace {

std::int64_t systemClock() {
    return std::time(nullptr);
}

/// Before the first request can come.
Database& upgraded(Database& database) {
    upgradeUserTables(database);
    upgradeProblemTables(database);
    upgradePresentTables(database);
    return database;
}

}  // namespace

struct LocalServer::Parts {
    explicit Parts(Options options)
        : host(std::move(options.host)),
          database(options.databaseFile,
                   {options.assetsFolder / "server/schema.sql", options.assetsFolder / "server/seed.sql"},
                   options.checkDatabase),
          router(upgraded(database), options.clock ? std::move(options.clock) : systemClock,
                 allRoutes(options.assetsFolder)),
          listener(host, options.port, [this](const HttpRequest& request) { return router.answer(request); }) {}

    std::string host;
    Database database;
    Router router;
    HttpListener listener;
};

LocalServer::LocalServer(Options options) try : parts(std::make_unique<Parts>(std::move(options))) {
} catch (const DamagedFile& fault) {
    throw DamagedDatabase(fault.what());
}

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

nlohmann::json LocalServer::query(const std::string& sql, std::initializer_list<nlohmann::json> values) {
    Json rows;
    parts->database.transact([&] { rows = parts->database.rows(sql, values); });
    return rows;
}

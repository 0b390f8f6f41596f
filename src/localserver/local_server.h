#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "localserver/core/database_files.h"
#include "localserver/core/peer_address.h"
#include "localserver/core/peer_budget.h"

/// The game server: HTTP over one SQLite database, answering on its own threads for as long as the object lives.
/// docs/server.md lists its paths and tables.
class LocalServer {
public:
    /// Seconds since 1970 (UTC). Called on the server's threads; replies give it in the machine's time zone.
    using Clock = std::function<std::int64_t()>;

    /// The database file is no database, is damaged, or is no file at all; with `checkDatabase`, also one that is no
    /// database of this server.
    class DamagedDatabase : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The database file may be whole but cannot be used now: another program holds it, the disk is full, the system
    /// refuses, or something that is no file stands where SQLite keeps one beside it. It is left as it is.
    using UnusableDatabase = Backend::UnusableFile;
    /// The files that SQLite keeps beside the database, after its name.
    static constexpr auto& CompanionSuffixes = Backend::CompanionSuffixes;

    struct Options {
        /// Made and seeded when missing. Empty keeps everything in memory.
        std::filesystem::path databaseFile;
        /// Reads all of the database before the first request, so that damage anywhere in it is found at once, and
        /// counts as damaged one whose data SQLite cannot fill or upgrade, or that lacks a table or column of a new
        /// one. Without it, those fail with std::runtime_error and the file is left as it is.
        bool checkDatabase = false;
        /// The shipped `assets/` folder.
        std::filesystem::path assetsFolder;
        std::string host = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
        /// A request must arrive whole within this long of its connection, whatever the pace of its bytes, and its
        /// answer be taken within this long; a connection that takes longer is cut. Slow senders hold no worker.
        std::chrono::milliseconds deadline = std::chrono::seconds(10);
        /// Empty uses the system's clock.
        Clock clock;
        /// What one address may store, so that no client fills the disk. Empty sets no limit: for the game's own
        /// server, which only its player reaches.
        std::optional<Backend::Budgets> budgets = Backend::Budgets();
        /// Of an IPv6 address, the leading bits that name the network whose players share one budget and one share of
        /// the connections, as the players behind one IPv4 address do.
        int ipv6PeerBits = Backend::DefaultIpv6PeerBits;
    };

    /// Returns once requests are accepted. Throws DamagedDatabase for a damaged database file, UnusableDatabase for one
    /// that cannot be used now, and std::runtime_error when the port cannot be opened or the database fails otherwise.
    explicit LocalServer(Options options);

    /// Answers the requests that have already arrived, and waits for no others.
    ~LocalServer();

    /// As "http://127.0.0.1:40123", with no slash at the end.
    std::string url() const;
    int port() const;

    /// Whether the database was new, or held no tables, and was made and seeded by this start.
    bool madeDatabase() const;

    /// Whether the database has registered `generateId`. An id that it has not can never log in.
    bool knowsUser(const std::string& generateId);

    /// Runs SQL statements on the server's tables, all or none. Throws std::runtime_error on a faulty one.
    void execute(const std::string& script);

    /// Runs one statement with `values` bound to its "?" marks. Gives an array of rows, each an object by column name.
    nlohmann::json query(const std::string& sql, std::initializer_list<nlohmann::json> values = {});

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localserver/core/call.h"
#include "localserver/core/database.h"
#include "localserver/core/http_message.h"
#include "localserver/core/peer_budget.h"

namespace Backend {

/// The client's two request layers wrap replies, and tell failure, differently.
enum class Layer {
    /// Adds `status`, `result` and `eof`. The client takes any JSON as success, so a refusal is an HTTP error.
    Older,
    /// Adds `eof`, `error`, `serverDateTime` and `result`. A refusal is a reply whose `error` gives the reason.
    Newer,
};

/// How the text of a reply with the status InsufficientStorage begins: the disk of the database is full, it cannot be
/// written (read-only or refused), or it failed the write.
inline constexpr const char* StorageFullReply = "storage is full: ";
inline constexpr const char* StorageNotWritableReply = "storage cannot be written: ";
inline constexpr const char* StorageFailingReply = "storage is failing: ";

/// Gives the reply's own members, or null when it has none.
using Handler = std::function<Json(const Call&)>;

/// An element of a list that is sent as `count` nulls, at least one. Making that many values would take far longer.
Json nullRun(std::size_t count);

/// What a handler does with the database.
enum class Access {
    /// May write: runs alone, in turn with the other writes.
    Writes,
    /// Reads only, beside the other reads and the write. One that comes to write after all, as a login that proves
    /// a secret for the first time, is run again as a write.
    Reads,
    /// Touches no table, so takes no transaction and waits for no one.
    NoTable,
};

struct Route {
    Layer layer;
    Method method;
    Handler handler;
    Access access = Access::Writes;
    /// Of the fields that the handler stores.
    FieldBounds bounds;
    /// Spends a registration of its sender's budget, not a write.
    bool makesAccount = false;
};

/// The handlers by path.
struct Routes {
    /// A post to "/Marrowgate/" + `operation`.
    Route& older(const std::string& operation, Handler handler);

    /// A request to "/api/" + `operation`.
    Route& newer(const std::string& operation, Handler handler, Method method = Method::Post);

    std::map<std::string, Route> byPath;
};

/// Past a budget: answered with its HTTP status on both layers, since it is not the operation that refuses.
class OverBudget : public Refusal {
public:
    explicit OverBudget(const std::string& reason) : Refusal(HttpStatus::TooManyRequests, reason) {}
};

/// Runs each request's handler in a transaction of its own, as its route's `access` says, and wraps the outcome for
/// its layer. A request that held a field beyond the bound of its route is refused once its handler has run, and what
/// the handler wrote is undone. Thread-safe: reads run at once on many threads.
class Router {
public:
    /// Without `budgets`, a peer may store without limit.
    Router(Database& database, std::function<std::int64_t()> clock, Routes routes,
           const std::optional<Budgets>& budgets = std::nullopt);

    HttpReply answer(const HttpRequest& request) const;

private:
    /// Refuses a request that has changed rows once its peer has spent its budget.
    void spend(const Route& route, const std::string& peer) const;

    /// The handler's reply, with the database as the route needs it.
    Json run(const Route& route, const Call& call, const std::string& peer) const;

    Database& database;
    std::function<std::int64_t()> clock;
    Routes routes;
    std::unique_ptr<PeerBudget> writes;
    std::unique_ptr<PeerBudget> registrations;
};

}  // namespace Backend

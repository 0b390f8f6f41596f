/*
 * Turns a request into a reply: the path finds the route, the route's access decides how the
 * handler meets the database, and the route's layer decides how the outcome is wrapped. Refusals
 * and faults travel as exceptions from the handler, the field bounds or the budget up to `answer`,
 * which makes replies of them. Since they are thrown inside the transaction, they also undo what
 * the handler wrote. Long runs of nulls pass through as short markers and are spelled out only in
 * the final text.
 */
#include "localserver/core/router.h"

#include <cstdlib>
#include <exception>
#include <string_view>
#include <utility>

namespace Backend {
namespace {

/// How a `nullRun` begins in JSON text. No string can hold it, since its quotes would be escaped there.
constexpr std::string_view NullRunStart = R"({"nullRun":)";

// Copies the text and replaces each marker by its nulls. For [{"nullRun":3}] it copies the
// bracket, adds "null," three times, drops the last comma and goes on after the closing brace,
// which gives [null,null,null].
std::string withNullRunsSpelledOut(std::string_view json) {
    constexpr std::string_view Element = "null,";
    std::string text;
    for (std::size_t start = 0; (start = json.find(NullRunStart)) != std::string_view::npos;) {
        const std::size_t count = std::strtoul(&json[start + NullRunStart.size()], nullptr, 10);
        text.reserve(text.size() + json.size() + count * Element.size());
        text += json.substr(0, start);
        for (std::size_t i = 0; i < count; ++i) text += Element;
        // With a count of zero this would take a character that belongs to the text before the
        // marker, hence at least one.
        text.pop_back();
        json.remove_prefix(json.find('}', start) + 1);
    }
    text += json;
    return text;
}

HttpReply jsonReply(const Json& reply) {
    // Rows added by hand may hold any bytes; they must not take the whole list down.
    return {HttpStatus::Ok, withNullRunsSpelledOut(reply.dump(-1, ' ', false, Json::error_handler_t::replace))};
}

HttpReply olderReply(Json reply) {
    if (reply.contains("list")) {
        std::size_t count = 0;
        // A marker counts for all its nulls and another row for one, so two rows and a run of 3
        // give 5. Each row must be an object, since `value` throws on anything else.
        for (const Json& row : reply["list"]) count += row.value("nullRun", 1);
        reply["count"] = count;
    }
    // Replaces members of the same names that the handler gave, and makes an object of a null
    // reply.
    reply.update({{"status", true}, {"result", true}, {"eof", true}});
    return jsonReply(reply);
}

HttpReply newerReply(Json reply, const Moment& now, const std::string& error) {
    reply.update({{"eof", true}, {"error", error}, {"serverDateTime", now.text}, {"result", error.empty() ? 1 : 0}});
    return jsonReply(reply);
}

}  // namespace

Json nullRun(std::size_t count) {
    // This must stay the only member, because the marker is found again by the exact text that it
    // begins with.
    return {{"nullRun", count}};
}

// The reference lets the caller set the route's access, bounds and `makesAccount` afterwards. It
// stays valid as more routes are added, since a map does not move its elements. A second route for
// the same path replaces the first.
Route& Routes::older(const std::string& operation, Handler handler) {
    return byPath["/Marrowgate/" + operation] = {Layer::Older, Method::Post, std::move(handler)};
}

Route& Routes::newer(const std::string& operation, Handler handler, Method method) {
    return byPath["/api/" + operation] = {Layer::Newer, method, std::move(handler)};
}

Router::Router(Database& database, std::function<std::int64_t()> clock, Routes routes,
               const std::optional<Budgets>& budgets)
    : database(database), clock(std::move(clock)), routes(std::move(routes)) {
    // Both budgets are set or neither is, so `spend` need only look at one of them.
    if (!budgets) return;
    writes = std::make_unique<PeerBudget>(budgets->writes);
    registrations = std::make_unique<PeerBudget>(budgets->registrations);
}

void Router::spend(const Route& route, const std::string& peer) const {
    if (!writes) return;
    PeerBudget& budget = route.makesAccount ? *registrations : *writes;
    // Measured on the steady clock, not on the router's own, so setting the time of day gives
    // nothing back.
    if (budget.spend(peer, PeerBudget::Clock::now())) return;
    throw OverBudget(std::string(route.makesAccount ? "too many accounts" : "too many writes") +
                     " from one address: at most " + budget.text());
}

Json Router::run(const Route& route, const Call& call, const std::string& peer) const {
    Json reply;
    const auto handle = [&] {
        reply = route.handler(call);
        // Inside the same callback as the handler, so that a field out of bounds undoes the writes
        // of a route that has a transaction.
        call.form.requireWithinBounds();
    };
    const auto write = [&] {
        database.transact([&] {
            const std::int64_t addedBefore = database.rowsAddedSoFar();
            handle();
            // The counter runs on from earlier requests, so only a difference shows that this one
            // added rows. The budget comes last: a request that its handler or the bounds refuse
            // never reaches it, and one over budget is rolled back by the exception.
            if (database.rowsAddedSoFar() != addedBefore) spend(route, peer);
        });
    };
    switch (route.access) {
        case Access::NoTable:
            handle();
            break;
        case Access::Reads:
            try {
                database.read(handle);
            } catch (const WriteInRead&) {
                // The handler starts again from the beginning, so what it does before its first
                // write must bear being done twice.
                write();
            }
            break;
        case Access::Writes:
            write();
            break;
    }
    return reply;
}

HttpReply Router::answer(const HttpRequest& request) const {
    const auto found = routes.byPath.find(request.path);
    if (found == routes.byPath.end()) return {HttpStatus::NotFound, "no such operation"};
    const Route& route = found->second;
    if (route.method != request.method) {
        return {HttpStatus::MethodNotAllowed, "wrong method for this operation",
                route.method == Method::Get ? "GET" : "POST"};
    }

    // The time is read once, so the handler and the reply's `serverDateTime` agree.
    const Call call{database, Form(request.fields, route.bounds), Moment::fromUnixTime(clock())};
    // The order of the clauses matters: OverBudget is a Refusal, and the wider clause would
    // otherwise take it and wrap it for the newer layer.
    try {
        Json reply = run(route, call, request.peer);
        return route.layer == Layer::Older ? olderReply(std::move(reply)) : newerReply(std::move(reply), call.now, "");
    } catch (const OverBudget& refusal) {
        return {refusal.status, refusal.what()};
    } catch (const Refusal& refusal) {
        if (route.layer == Layer::Older) return {refusal.status, refusal.what()};
        // The newer layer gets an ordinary reply with `result` 0 and the reason in `error`.
        return newerReply({}, call.now, refusal.what());
    } catch (const UnusableFile& fault) {
        // Nothing was written. A game that runs this server tells its player of the device's storage, not the network.
        if (fault.reason == UnusableFile::Reason::DiskFull) {
            return {HttpStatus::InsufficientStorage, std::string(StorageFullReply) + fault.what()};
        }
        if (fault.reason == UnusableFile::Reason::Other) {
            return {HttpStatus::InsufficientStorage, std::string(StorageFailingReply) + fault.what()};
        }
        // DiskFull and Other have returned by now, so this takes every remaining reason except
        // InUse, which is answered as a server fault.
        if (fault.reason != UnusableFile::Reason::InUse) {
            return {HttpStatus::InsufficientStorage, std::string(StorageNotWritableReply) + fault.what()};
        }
        return {HttpStatus::ServerError, std::string("server fault: ") + fault.what()};
    } catch (const std::exception& fault) {
        return {HttpStatus::ServerError, std::string("server fault: ") + fault.what()};
    }
}

}  // namespace Backend

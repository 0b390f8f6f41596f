#include "localserver/core/router.h"

#include <exception>
#include <utility>

namespace Backend {
namespace {

HttpReply jsonReply(const Json& reply) {
    // Rows added by hand may hold any bytes; they must not take the whole list down.
    return {HttpStatus::Ok, reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

HttpReply olderReply(Json reply) {
    if (reply.contains("list")) reply["count"] = reply["list"].size();
    reply.update({{"status", true}, {"result", true}, {"eof", true}});
    return jsonReply(reply);
}

HttpReply newerReply(Json reply, const Moment& now, const std::string& error) {
    reply.update({{"eof", true}, {"error", error}, {"serverDateTime", now.text}, {"result", error.empty() ? 1 : 0}});
    return jsonReply(reply);
}

}  // namespace

void Routes::older(const std::string& operation, Handler handler) {
    byPath["/Marrowgate/" + operation] = {Layer::Older, Method::Post, std::move(handler)};
}

void Routes::newer(const std::string& operation, Handler handler, Method method) {
    byPath["/api/" + operation] = {Layer::Newer, method, std::move(handler)};
}

Router::Router(Database& database, std::function<std::int64_t()> clock, Routes routes)
    : database(database), clock(std::move(clock)), routes(std::move(routes)) {}

HttpReply Router::answer(const HttpRequest& request) const {
    const auto found = routes.byPath.find(request.path);
    if (found == routes.byPath.end()) return {HttpStatus::NotFound, "no such operation"};
    const Route& route = found->second;
    if (route.method != request.method) return {HttpStatus::MethodNotAllowed, "wrong method for this operation"};

    const Call call{database, Form(request.fields), Moment::fromUnixTime(clock())};
    try {
        Json reply;
        database.transact([&] { reply = route.handler(call); });
        return route.layer == Layer::Older ? olderReply(std::move(reply)) : newerReply(std::move(reply), call.now, "");
    } catch (const Refusal& refusal) {
        if (route.layer == Layer::Older) return {refusal.status, refusal.what()};
        return newerReply({}, call.now, refusal.what());
    } catch (const std::exception& fault) {
        return {HttpStatus::ServerError, std::string("server fault: ") + fault.what()};
    }
}

}  // namespace Backend

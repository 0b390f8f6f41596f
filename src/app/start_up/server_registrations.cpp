/*
 * Keeps a registration for each server in the preferences: the current one as the store's id and
 * secret, the others in a JSON object keyed by address. takeUp must run first, since it sets the
 * server that setAside and takenHere work with.
 */
#include "app/start_up/server_registrations.h"

#include <nlohmann/json.hpp>

#include "platform/utility.h"
#include "runtime/log.h"
#include "runtime/preferences.h"

namespace ServerRegistrations {
namespace {

std::string thisServer;

std::string named(const std::string& server) {
    return server.empty() ? "the game's own server" : server;
}

nlohmann::json others() {
    // Parsing without exceptions turns damaged text into a discarded value, which the next line
    // replaces with an empty object.
    nlohmann::json read = nlohmann::json::parse(Preferences::getString(OthersKey), nullptr, false);
    return read.is_object() ? read : nlohmann::json::object();
}

/// Damage can leave anything there; what is not a text is no registration.
std::string textIn(const nlohmann::json& registration, const char* name) {
    const auto found = registration.find(name);
    return found != registration.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void takeUp(std::string server) {
    // The same server, however its address ends.
    while (server.ends_with('/')) server.pop_back();
    thisServer = server;
    // A folder from before: its registration is the first server's that it meets.
    if (!Preferences::has(ServerKey)) return Preferences::setString(ServerKey, server);
    nlohmann::json waiting = others();
    const auto found = waiting.find(server);
    // With no entry waiting, the store keeps both its id and the name of the server that took it,
    // until setAside or takenHere is called.
    if (Preferences::getString(ServerKey) == server || found == waiting.end() || !found->is_object()) return;
    // A copy, since the erase below invalidates what the iterator points to.
    const nlohmann::json mine = *found;
    waiting.erase(found);
    Preferences::setString(OthersKey, waiting.dump());
    // This reads the waiting list anew and may add to it, so the shortened list is written before;
    // it also keeps the id still in the store, so the new one is set after.
    setAside();
    Utility::setGenerateId(textIn(mine, "id"));
    Utility::setSecret(textIn(mine, "secret"));
    SystemLog::write("The data folder's player of " + named(server) + " was taken up again");
    Preferences::save();
}

void setAside() {
    const std::string server = Preferences::getString(ServerKey);
    if (server != thisServer && !Utility::GenerateId().empty()) {
        nlohmann::json waiting = others();
        waiting[server] = {{"id", Utility::GenerateId()}, {"secret", Utility::Secret()}};
        Preferences::setString(OthersKey, waiting.dump());
        SystemLog::write("The data folder's player of " + named(server) + " waits for it");
    }
    takenHere();
}

void takenHere() {
    Preferences::setString(ServerKey, thisServer);
}

}  // namespace ServerRegistrations

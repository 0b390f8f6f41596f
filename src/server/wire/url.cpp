/*
 * Builds full addresses as text. For the newer layer, a service function loads its settings entry,
 * resolves the active base and appends the folder, if it has one, and the method; for the older
 * layer, an Operation puts its path behind the server address and the application folder.
 */
#include "server/wire/url.h"

#include <nlohmann/json.hpp>

#include "runtime/http.h"
#include "runtime/log.h"
#include "runtime/settings.h"

namespace Url {
namespace {

constexpr std::string_view defaultEntry = "_default";

// Puts in exactly one slash and checks neither side. A base that ends in "/" gives "//", which no
// longer equals a path that withSecret looks for.
std::string join(const std::string& base, std::string_view tail) {
    return base + "/" + std::string(tail);
}

// The entry itself has to hold any folder: for "/api/Ranking/InsertRankingList" the base must be
// "/api/Ranking".
std::string direct(std::string_view entry, std::string_view method) {
    return join(Environment::load(entry).Url(), method);
}

std::string inFolder(std::string_view entry, std::string_view folder, std::string_view method) {
    std::string base = Environment::load(entry).Url();
    // Tests the resolved address, so the default steps in both for a missing entry and for one
    // whose active address is empty. With a default of "/api", GameHistory("InsertVideo") then
    // ends in "/api/GameHistory/InsertVideo".
    if (base.empty()) base = Environment::load(defaultEntry).Url();
    return join(join(base, folder), method);
}

}  // namespace

Environment Environment::load(std::string_view name) {
    const std::string path = "server.url." + std::string(name);
    const nlohmann::json& setting = Settings::value(path);
    Environment entry;
    // A missing setting gives an empty entry without a log line. A malformed one is logged, and
    // whatever was read of it is still returned.
    if (!setting.is_null() && !Wire::Reader::decodeValue(setting, entry)) Debug::LogError("Malformed setting " + path);
    return entry;
}

std::string Environment::Url() const {
    const std::string& address = _android._testMode ? _android._testing : _android._production;
    // "/api" gets the server address in front, and a full address passes unchanged. An empty one
    // stays empty, which inFolder relies on to notice it.
    return address.starts_with('/') ? Http::serverAddress + address : address;
}

std::string GameHistory(std::string_view method) {
    return inFolder("_gameHistory", "GameHistory", method);
}

std::string NGUserMessage(std::string_view method) {
    return inFolder("_ngUserMessage", "NGUserMessage", method);
}

std::string UserProblem(std::string_view method) {
    return inFolder("_userProblem", "UserProblem", method);
}

std::string Account(std::string_view method) {
    return inFolder("_account", "Account", method);
}

std::string UserProblemComment(std::string_view method) {
    return inFolder("_userProblemComment", "UserProblemComment", method);
}

std::string UserProblemNGCommentHistory(std::string_view method) {
    return inFolder("_userProblemNGCommentHistory", "UserProblemNGCommentHistory", method);
}

std::string UserProblemNGUser(std::string_view method) {
    return inFolder("_userProblemNGUser", "UserProblemNGUser", method);
}

std::string UserProblemNGUserHistory(std::string_view method) {
    return inFolder("_userProblemNGUserHistory", "UserProblemNGUserHistory", method);
}

std::string InstallReferrer(std::string_view method) {
    return inFolder(defaultEntry, "InstallReferrer", method);
}

std::string UserProblemPlayStatus(std::string_view method) {
    return direct("_userProblemPlayStatus", method);
}

std::string Ranking(std::string_view method) {
    return direct("_ranking", method);
}

std::string User(std::string_view method) {
    return direct("_user", method);
}

std::string Main() {
    return join(Http::serverAddress, Application);
}

Operation::operator std::string() const {
    return join(Main(), path);
}

}  // namespace Url

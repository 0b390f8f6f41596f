/*
 * Runs a real server on a database in a temporary folder and talks to it over HTTP as the game
 * would. Requests pass through signedForm, which adds the secret that registerUser kept, then
 * httpPost, and the reply is checked for success or refusal. The clock is a member that tests set,
 * and the server reads it through a callback.
 */
#include "tests/localserver/server_fixture.h"

#include <httplib.h>
#include <unistd.h>

#include <ctime>

#include "runtime/files.h"

namespace {

Response responseOf(const httplib::Result& result) {
    return result ? Response{result->status, result->body} : Response{};
}

Json objectIn(const Response& response) {
    EXPECT_EQ(response.status, 200) << response.body;
    // The parser would also accept blanks around the object, so the first and last bytes are
    // checked separately.
    EXPECT_TRUE(response.body.starts_with('{') && response.body.ends_with('}')) << response.body;
    return Json::parse(response.body);
}

/// As the game does it. The library's own encoder cuts a text at a zero byte.
std::string percentEncoded(const std::string& text) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string encoded;
    // The bytes are unsigned, so those above 127 stay valid indexes: 232 gives 14 and 8, written
    // %E8.
    for (const unsigned char byte : text) {
        encoded +=
            std::isalnum(byte) ? std::string(1, char(byte)) : std::string{'%', Digits[byte / 16], Digits[byte % 16]};
    }
    return encoded;
}

}  // namespace

Response httpPost(int port, const std::string& path, const Pairs& form, const std::string& from) {
    std::string body;
    // Only values are encoded, so names have to be plain.
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + name + "=" + percentEncoded(value);
    httplib::Client client("127.0.0.1", port);
    // Taken as the address to send from, when no interface has that name.
    if (!from.empty()) client.set_interface(from);
    return responseOf(client.Post(path, body, "application/x-www-form-urlencoded"));
}

Response httpGet(int port, const std::string& path) {
    return responseOf(httplib::Client("127.0.0.1", port).Get(path));
}

Json column(const Json& rows, const std::string& name) {
    Json values = Json::array();
    for (const Json& row : rows) values.push_back(row.at(name));
    return values;
}

Pairs with(const Pairs& base, Pairs changes) {
    // Inserting skips names that are already there, so the changes win: a=1, b=2 with b=3 gives
    // a=1, b=3.
    changes.insert(base.begin(), base.end());
    return changes;
}

// The process id keeps test runs side by side out of each other's folder. The time is set before
// the server starts, as its clock reads it.
ServerFixture::ServerFixture()
    : folder(std::filesystem::temp_directory_path() / ("marrowgate-server-test-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(Files::asset("server"), folder / "server");
    setTime("2026-01-07T09:00:00");
    // In a file, as the servers of players keep it, so that reads run on connections of their own.
    openOn(folder / "server.db");
    server->execute("DELETE FROM problems");
}

void ServerFixture::openOn(const std::filesystem::path& file) {
    // emplace destroys the running server before it makes the next, so the same file can be opened
    // again. Known secrets stay.
    server.emplace(
        LocalServer::Options{.databaseFile = file, .assetsFolder = folder, .clock = [this] { return now.load(); }});
}

ServerFixture::~ServerFixture() {
    // The server goes first, since its database lies in the folder. Removing the folder deletes
    // the link to the assets, not what it points to.
    server.reset();
    std::filesystem::remove_all(folder);
}

Json ServerFixture::older(const std::string& operation, const Pairs& form) {
    return objectIn(httpPost(server->port(), "/Marrowgate/" + operation, signedForm(form)));
}

Json ServerFixture::newer(const std::string& operation, const Pairs& form) {
    Json reply = objectIn(httpPost(server->port(), "/api/" + operation, signedForm(form)));
    EXPECT_EQ(reply["eof"], true) << operation;
    EXPECT_EQ(reply["error"], "") << operation;
    return reply;
}

std::string ServerFixture::refusal(const std::string& path, const Pairs& form, Sent sent) {
    const Json before = allRows();
    const Response response = httpPost(server->port(), path, sent == Sent::Signed ? signedForm(form) : form);
    EXPECT_EQ(Json::diff(before, allRows()), Json::array()) << path;
    // This layer may put its reason in "error" under status 200. Otherwise a 4xx status is
    // expected, so an unreachable server, with status 0, does not pass as a refusal.
    if (path.starts_with("/api/") && response.status == 200) {
        const std::string error = objectIn(response)["error"];
        EXPECT_NE(error, "") << path;
        return error;
    }
    EXPECT_EQ(response.status / 100, 4) << path << ": " << response.body;
    return response.body;
}

Pairs ServerFixture::signedForm(const Pairs& form) const {
    // Even an empty secret is left alone, which lets a test hold it back.
    if (form.contains("secret")) return form;
    for (const char* sender : {"generate_id", "generateId", "device_id", "string01"}) {
        const auto named = form.find(sender);
        if (named == form.end()) continue;
        // A field with some other text, such as a name in string01, is no known id and is passed
        // over.
        const auto known = secrets.find(named->second);
        if (known != secrets.end()) return with(form, {{"secret", known->second}});
    }
    return form;
}

std::string ServerFixture::registerUser() {
    const Json user = older("user/register", {{"countryCode", "jp"}, {"userName", ""}, {"appVer", "1"}});
    // Only players registered here are signed for automatically.
    secrets[user["generateId"]] = user["secret"];
    return user["generateId"];
}

Pairs ServerFixture::problemBy(const std::string& user, const std::string& title) {
    return {{"generate_id", user}, {"user_name", "poster"}, {"board_data", "0,_"}, {"te", "3"}, {"title", title}};
}

std::string ServerFixture::post(const std::string& user, const std::string& title) {
    return newer("UserProblem/InsertUserProblemList", problemBy(user, title))["userProblemList"][0]["id"].dump();
}

void ServerFixture::setTime(const std::string& time) {
    // -1 lets mktime work out whether summer time applies.
    std::tm local{.tm_isdst = -1};
    strptime(time.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    now = std::mktime(&local);
}

Json ServerFixture::allRows() {
    Json tables;
    // The names come from the schema, so new tables are compared too.
    for (const std::string table :
         column(server->query("SELECT name FROM sqlite_schema WHERE type = 'table'"), "name")) {
        tables[table] = server->query("SELECT * FROM " + table);
    }
    return tables;
}

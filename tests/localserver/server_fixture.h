#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "localserver/local_server.h"

using Json = nlohmann::json;
using Pairs = std::map<std::string, std::string>;

struct Response {
    /// 0 when the server could not be reached.
    int status = 0;
    std::string body;
};

/// From `from`, an address of this machine such as "127.0.0.2", when it is not empty.
Response httpPost(int port, const std::string& path, const Pairs& form, const std::string& from = "");
Response httpGet(int port, const std::string& path);

/// One member of each row.
Json column(const Json& rows, const std::string& name);

/// `base` with the fields of `changes` added or replaced.
Pairs with(const Pairs& base, Pairs changes);

/// A server on a new database in a file, less the seeded problems, and a client that speaks real HTTP to it.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;

    /// Whether a form gets the secret of the user that it names, as the game adds it, or goes as it is.
    enum class Sent { Signed, AsIs };

    /// Posts to a layer and expects what its client takes as success.
    Json older(const std::string& operation, const Pairs& form = {{"a", "a"}});
    Json newer(const std::string& operation, const Pairs& form);

    /// Posts to a full path, expects what its client takes as failure and no change to any table, and gives the reason.
    std::string refusal(const std::string& path, const Pairs& form, Sent sent = Sent::Signed);

    /// `form` with the secret of the user in its sender field, unless it has a secret already.
    Pairs signedForm(const Pairs& form) const;

    /// Gives the new user's id, and keeps their secret.
    std::string registerUser();

    /// The form that posts a problem.
    static Pairs problemBy(const std::string& user, const std::string& title = "title");

    /// Gives the new problem's id as text.
    std::string post(const std::string& user, const std::string& title = "title");

    /// Takes a local time, as "2026-01-05T09:00:00".
    void setTime(const std::string& time);

    /// Every row of every table.
    Json allRows();

    /// Starts the server anew on the database in `file`, as a later run would open it: made there when it is not.
    void openOn(const std::filesystem::path& file);

    /// By user id.
    std::map<std::string, std::string> secrets;
    std::atomic<std::int64_t> now = 0;
    std::filesystem::path folder;
    std::optional<LocalServer> server;
};

// A registration counts only when its reply arrives whole: any other is one that did not arrive, so the game keeps no
// id from it, registers again at a later start, and the player keeps all that they did meanwhile.

#include <httplib.h>
#include <sys/mount.h>

#include <fstream>
#include <memory>

#include "localserver/core/credential.h"
#include "tests/journeys/journey.h"
#include "tests/journeys/test_server.h"
#include "tests/support/system_faults.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

const std::string issued = "0123456789abcdef0123456789abcdef";

/// Answers operations of the older layer as told, each with its reply, and nothing else.
class CannedAnswer : public TestServer {
public:
    CannedAnswer(const std::string& operation, std::string reply) : CannedAnswer({{operation, std::move(reply)}}) {}
    explicit CannedAnswer(const std::vector<std::pair<std::string, std::string>>& replies) {
        for (const auto& [operation, reply] : replies) {
            http.Post("/Marrowgate/" + operation, [reply](const httplib::Request&, httplib::Response& response) {
                response.set_content(reply, "application/json");
            });
        }
        listen();
    }
};

/// Passes every request to `server` and its answer back, but with one digit of the secret that a registration is
/// given changed, as damage on the way can change it: the reply is whole and of the server's form.
class SecretDamagingWay : public TestServer {
public:
    explicit SecretDamagingWay(const std::string& server) : to(server) {
        http.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const httplib::Result answer =
                to.Post(request.path, request.body, request.get_header_value("Content-Type"));
            if (!answer) return;
            response.status = answer->status;
            std::string body = answer->body;
            if (request.path == "/Marrowgate/user/register") {
                nlohmann::json reply = nlohmann::json::parse(body);
                std::string& secret = reply["secret"].get_ref<std::string&>();
                secret.back() = secret.back() == '0' ? '1' : '0';
                body = reply.dump();
            }
            response.set_content(body, answer->get_header_value("Content-Type"));
        });
        listen();
    }
    ~SecretDamagingWay() { stop(); }

private:
    httplib::Client to;
};

/// Passes every request to `server` and its answer back, but takes the rights to read `folder` away (mode 0311) as
/// the login that proves a registration arrives, so that the store can write its file there but not sync the folder.
class FolderUnsyncingWay : public TestServer {
public:
    FolderUnsyncingWay(const std::string& server, std::filesystem::path folder) : to(server) {
        http.Post(R"(/.*)", [this, folder](const httplib::Request& request, httplib::Response& response) {
            const httplib::Result answer =
                to.Post(request.path, request.body, request.get_header_value("Content-Type"));
            if (!answer) return;
            if (request.path == "/Marrowgate/user/login") {
                std::filesystem::permissions(folder,
                                             std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
            }
            response.status = answer->status;
            response.set_content(answer->body, answer->get_header_value("Content-Type"));
        });
        listen();
    }
    ~FolderUnsyncingWay() { stop(); }

private:
    httplib::Client to;
};

struct Case {
    const char* name;
    nlohmann::json reply;
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

nlohmann::json registered(const nlohmann::json& id, const nlohmann::json& secret) {
    return {{"userId", 1}, {"generateId", id}, {"publicId", "1A2B3C4D"}, {"userName", ""}, {"secret", secret}};
}

const Case damagedReplies[]{
    {"AnIdOfAnotherForm", registered("詰将棋", issued)},
    {"AnIdWithoutASecret", registered(issued, "")},
    {"AnIdWhoseSecretIsMissing", {{"generateId", issued}}},
    {"AnIdWithADamagedSecret", registered(issued, "0123456789abcdef0123456789abcde")},
    {"ACutId", registered(issued.substr(0, 31), issued)},
    {"AnIdInCapitals", registered("0123456789ABCDEF0123456789ABCDEF", issued)},
    {"AnIdOfTheWrongKind", registered(12345, issued)},
    {"NoIdAtAll", {{"secret", issued}}},
};

class DamagedRegistration : public Journey, public testing::WithParamInterface<Case> {};

TEST_P(DamagedRegistration, KeepsNoIdAndRegistersAgainLaterWithTheProgressKept) {
    {
        const CannedAnswer answer("user/register", GetParam().reply.dump());
        address = answer.url();
        reachTitle();
        EXPECT_THAT(requests("user/register"), SizeIs(1));
        EXPECT_EQ(saved("GenerateIdKeySave"), nullptr);
        EXPECT_THAT(requests("user/login"), IsEmpty());
        save("StageClear", 12);
        quit();
    }

    address = server.url();
    reachTitle();
    EXPECT_THAT(requests("user/register"), SizeIs(1));
    EXPECT_THAT(requests("updateUserDailyHistory"), SizeIs(1)) << "the login was refused";
    EXPECT_THAT(server.query("SELECT 1 FROM users WHERE generate_id = ?", {saved("GenerateIdKeySave")}), SizeIs(1));
    EXPECT_EQ(saved("StageClear"), 12);
}

INSTANTIATE_TEST_SUITE_P(, DamagedRegistration, testing::ValuesIn(damagedReplies),
                         [](const auto& test) { return test.param.name; });

using Registration = Journey;

TEST_F(Registration, AnIdWhoseSecretTheServerDoesNotAcceptIsNotKept) {
    {
        const SecretDamagingWay way(server.url());
        address = way.url();
        reachTitle();
        EXPECT_THAT(requests("user/register"), SizeIs(1));
        EXPECT_EQ(saved("GenerateIdKeySave"), nullptr);
        EXPECT_EQ(saved("SecretKeySave"), nullptr);
        save("StageClear", 12);
        quit();
    }

    address = server.url();
    reachTitle();
    EXPECT_THAT(requests("user/register"), SizeIs(1));
    EXPECT_THAT(requests("updateUserDailyHistory"), SizeIs(1)) << "the login was refused";
    EXPECT_EQ(saved("StageClear"), 12);
    quit();
    reachTitle();
    EXPECT_THAT(requests("user/register"), IsEmpty());
    EXPECT_THAT(requests("updateUserDailyHistory"), SizeIs(1)) << "the login was refused";
}

TEST_F(Registration, AWholeReplyIsKeptOnceALoginWithItIsAccepted) {
    const CannedAnswer answer(
        {{"user/register", registered(issued, issued).dump()}, {"user/login", registered(issued, "").dump()}});
    address = answer.url();
    reachTitle();
    EXPECT_EQ(saved("GenerateIdKeySave"), issued);
    EXPECT_EQ(saved("SecretKeySave"), issued);
    const std::vector<Json> logins = requests("user/login");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0]["generateId"], issued);
    EXPECT_EQ(logins[0]["secret"], "(secret)") << "the secret goes with it, and shows in no log";
}

/// A login answered for another user, as a damaged reply can be, is a failed one, and brings no secret.
TEST_F(Registration, ALoginAnsweredForAnotherUserCountsAsFailed) {
    const std::string other = "fedcba9876543210fedcba9876543210";
    const CannedAnswer answer("user/login", registered(other, other).dump());
    address = answer.url();
    save("GenerateIdKeySave", issued);
    save("SecretKeySave", issued);
    reachTitle();
    EXPECT_THAT(requests("user/login"), SizeIs(5)) << "every attempt of the start";
    EXPECT_THAT(requests("updateUserDailyHistory"), IsEmpty());
    EXPECT_EQ(saved("GenerateIdKeySave"), issued);
    EXPECT_EQ(saved("SecretKeySave"), issued);
}

/// A registration that the disk refuses is not used: the run's first request would prove its secret, and a kill would
/// leave an account that no device holds. The next start with room registers again, and keeps that one.
TEST_F(Registration, ARegistrationThatTheDiskRefusesIsNotUsed) {
    std::ofstream(dataFolder() / "settings.json") << settings;
    if (!SystemFaults::fillADiskOver(dataFolder())) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    // Lifted however the test ends, so that the folder can be removed.
    const auto unmount = [](const std::filesystem::path* folder) { umount2(folder->c_str(), MNT_DETACH); };
    const std::unique_ptr<const std::filesystem::path, decltype(unmount)> disk(&dataFolder(), unmount);
    await("Title");
    wait(2);
    EXPECT_THAT(requests("user/register"), SizeIs(1));
    // Only the login that proves the registration brings its secret.
    for (const Json& request : requests("updateCountryCode")) EXPECT_FALSE(request.contains("secret"));
    EXPECT_THAT(requests("updateUserDailyHistory"), IsEmpty());
    kill();

    std::filesystem::remove(dataFolder() / "filler");
    reachTitle();
    EXPECT_THAT(requests("user/register"), SizeIs(1));
    EXPECT_THAT(requests("updateUserDailyHistory"), SizeIs(1)) << "the login was refused";
    EXPECT_THAT(server.query("SELECT 1 FROM users WHERE generate_id = ?", {saved("GenerateIdKeySave")}), SizeIs(1));
}

/// A registration whose folder will not let itself be synced by the time it is saved is in the file all the same: the
/// run uses it, and the next start logs in with it instead of registering again.
TEST_F(Registration, ARegistrationInAFolderThatCannotBeSyncedIsUsed) {
    asOrdinaryUser = true;
    if (!SystemFaults::giveToOrdinaryUser(dataFolder()))
        GTEST_SKIP() << "This fault needs the rights of root to be made.";
    {
        const FolderUnsyncingWay way(server.url(), dataFolder());
        address = way.url();
        reachTitle();
        wait(2);
        EXPECT_THAT(requests("user/register"), SizeIs(1));
        EXPECT_THAT(requests("updateUserDailyHistory"), SizeIs(1)) << "the registration was not used";
        kill();
    }
    std::filesystem::permissions(dataFolder(), std::filesystem::perms::owner_all);
    address = server.url();
    reachTitle();
    EXPECT_THAT(requests("user/register"), IsEmpty());
    EXPECT_THAT(requests("updateUserDailyHistory"), SizeIs(1)) << "the login was refused";
}

/// Whatever a network that damages replies lets through, the id that the game keeps is one the server issued, with the
/// secret that came with it, and the next start on a sound network logs in with it.
TEST_F(Registration, OverANetworkThatDamagesRepliesKeepsOnlyAnIdThatTheServerIssued) {
    constexpr int firstSeed = 15, starts = 12;
    for (seed = firstSeed; seed < firstSeed + starts; ++seed) {
        for (const char* file : {"preferences.json", "preferences.json.backup"})
            std::filesystem::remove(dataFolder() / file);
        run("network rubbish");
        await("Title");
        const Json id = saved("GenerateIdKeySave");
        quit();
        if (id.is_null()) continue;
        const auto users = server.query("SELECT secret_digest FROM users WHERE generate_id = ?", {id});
        ASSERT_THAT(users, SizeIs(1)) << "seed " << seed << " kept " << id;
        await("Title");
        EXPECT_TRUE(Backend::Credential::matches(saved("SecretKeySave").get<std::string>(),
                                                 users[0]["secret_digest"].get<std::string>()))
            << "seed " << seed;
        EXPECT_THAT(requests("updateUserDailyHistory"), SizeIs(1)) << "seed " << seed << ": the login was refused";
        quit();
    }
}

}  // namespace

#include <sqlite3.h>

#include <atomic>

#include "tests/journeys/answer_losing_way.h"
#include "tests/journeys/journey.h"
#include "tests/journeys/test_server.h"

namespace {

class AccountJourney : public Journey {
protected:
    AccountJourney() {
        reachTitle();
        save("StageClear", 12);
        firstId = saved("GenerateIdKeySave");
        quit();
        startScene = "Setting";
    }

    void deleteAccount() {
        await("Setting");
        tap("OpenAccountDeletion");
        tap("OnClickDeleteButton");
    }

    void expectAFreshPlayer() {
        startScene.clear();
        reachTitle();
        EXPECT_EQ(saved("StageClear"), nullptr);
        EXPECT_TRUE(saved("GenerateIdKeySave").is_string());
        EXPECT_NE(saved("GenerateIdKeySave"), firstId);
    }

    Json firstId;
};

TEST_F(AccountJourney, DeletionLeavesOnlyQuittingAndThenAFreshPlayer) {
    deleteAccount();
    back();
    pause();
    resume();
    wait(1);
    EXPECT_EQ(scene(), "Setting");
    EXPECT_TRUE(server.query("SELECT 1 FROM users").empty());
    tap("OnClickQuitButton");
    EXPECT_TRUE(hasQuit());
    quit();
    expectAFreshPlayer();
}

/// A deletion erases the device, and the next start is a first one: the players that the folder keeps for other servers
/// go with the rest, though their accounts stay on those servers.
TEST_F(AccountJourney, DeletionErasesThePlayersKeptForOtherServersToo) {
    await("Setting");
    const Json kept = {{"http://127.0.0.1:9", {{"id", "0123456789"}, {"secret", std::string(32, 'a')}}}};
    save("OtherServersRegistrationsSave", kept.dump());
    deleteAccount();
    awaitShown("completeDialog");
    tap("OnClickQuitButton");
    quit();
    expectAFreshPlayer();
    EXPECT_EQ(saved("OtherServersRegistrationsSave"), nullptr);
}

TEST_F(AccountJourney, WithTheServerDownTheDataStays) {
    address = deadAddress;
    deleteAccount();
    tap("communicationErrorDialog.Close");
    back();
    EXPECT_TRUE(reachable("OpenAccountDeletion"));
    kill();

    await("Setting");
    EXPECT_EQ(saved("StageClear"), 12);
    EXPECT_EQ(saved("GenerateIdKeySave"), firstId);
}

/// The server deletes the account and its answer is lost with it. The network library sends the request again on its
/// own, and that second try is refused, which says nothing of the first: the deletion stays pending, and the next start
/// is a first one.
TEST_F(AccountJourney, ADeletionWhoseAnswerIsLostWithTheServerStaysPending) {
    const AnswerLosingWay way(server.url(), "RequestAccountDelete");
    address = way.url();
    deleteAccount();
    awaitShown("unconfirmedDialog");
    EXPECT_EQ(way.lostArrivals(), 1);
    EXPECT_TRUE(server.query("SELECT 1 FROM users").empty());
    EXPECT_EQ(saved("AccountDeletionManager.IsRequested"), 1);
    tap("unconfirmedDialog.OnClickQuitButton");
    quit();
    address = server.url();
    expectAFreshPlayer();
}

/// The network library would send a post again on its own when its answer is lost, and the server would carry it out
/// twice; it is sent once, and its outcome is not known.
TEST_F(AccountJourney, ARequestWhoseAnswerIsLostIsSentOnce) {
    const AnswerLosingWay way(server.url(), "RequestAccountDelete", AnswerLosingWay::Afterwards::GoesOn);
    address = way.url();
    deleteAccount();
    awaitShown("unconfirmedDialog");
    EXPECT_EQ(way.lostArrivals(), 1);
    EXPECT_EQ(saved("AccountDeletionManager.IsRequested"), 1);
}

/// Answers every post with a redirect of `status` to a page of its own, which takes any request as a success, as a
/// portal or a proxy that moved the server might; the redirect itself holds that success's text, too.
class RedirectingWay : public TestServer {
public:
    explicit RedirectingWay(int status) {
        http.Post(R"(/.*)", [this, status](const httplib::Request& request, httplib::Response& response) {
            if (request.path == landing) return land(response);
            response.set_redirect(url() + landing, status);
            response.set_content(success, "application/json");
        });
        http.Get(landing, [this](const httplib::Request&, httplib::Response& response) { land(response); });
        listen();
    }

    /// How many requests followed the redirect.
    int landed() const { return landed_; }

private:
    static constexpr const char* landing = "/landing";
    static constexpr const char* success = R"({"status":true,"result":true,"eof":true,"error":""})";

    void land(httplib::Response& response) {
        ++landed_;
        response.set_content(success, "application/json");
    }

    std::atomic<int> landed_ = 0;
};

class RedirectedDeletion : public AccountJourney, public testing::WithParamInterface<int> {};

/// Following a redirect would send the post as a get without its form (301 to 303), or send it again elsewhere (307,
/// 308), and take whatever answers there for the server's answer: the redirect is not followed, and a deletion so
/// answered stays pending, with the device's data and the server's account as they were.
TEST_P(RedirectedDeletion, IsNotFollowedAndStaysPending) {
    const RedirectingWay way(GetParam());
    address = way.url();
    deleteAccount();
    awaitShown("unconfirmedDialog");
    EXPECT_EQ(way.landed(), 0);
    EXPECT_EQ(saved("AccountDeletionManager.IsRequested"), 1);
    EXPECT_EQ(saved("StageClear"), 12);
    EXPECT_EQ(server.query("SELECT 1 FROM users").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(EachRedirect, RedirectedDeletion, testing::Values(301, 302, 303, 307, 308));

TEST_F(AccountJourney, ADeletionThatWasCutShortIsCompletedAtTheNextStart) {
    await("Setting");
    save("AccountDeletionManager.IsRequested", 1);
    quit();
    expectAFreshPlayer();
}

/// A server that no longer knows the player, as after a deletion whose answer a game before the pending deletion lost,
/// refuses every login of that id: the player registers anew and keeps what they saved.
TEST_F(AccountJourney, APlayerWhomTheServerNoLongerKnowsRegistersAnew) {
    server.execute("DELETE FROM users");
    startScene.clear();
    reachTitle();
    wait(1);
    EXPECT_TRUE(saved("GenerateIdKeySave").is_string());
    EXPECT_NE(saved("GenerateIdKeySave"), firstId);
    EXPECT_EQ(saved("StageClear"), 12);
    EXPECT_EQ(server.query("SELECT generate_id FROM users").size(), 1U);
    EXPECT_THAT(requests("user/register"), testing::SizeIs(1));
    EXPECT_THAT(text("accountNoticeDialog"), testing::HasSubstr("a new one was made"));
}

/// A secret that the server refuses is refused at every start, as is every change with it: the player hears that,
/// and not that the server cannot be reached.
TEST_F(AccountJourney, ASecretThatTheServerRefusesIsToldAsWhatItIs) {
    startScene.clear();
    reachTitle();
    save("SecretKeySave", "fedcba9876543210fedcba9876543210");
    quit();
    reachTitle();
    awaitShown("accountNoticeDialog");
    EXPECT_THAT(text("accountNoticeDialog"), testing::HasSubstr("would not accept the key"));
    EXPECT_THAT(requests("user/login"), testing::SizeIs(1));
    tap("accountNoticeDialog.Close");
    EXPECT_EQ(saved("StageClear"), 12);
}

/// Damage to the saved data that takes the name of the secret or of the id, with no backup to go back to: the player
/// hears that the server asks for a key that the device no longer keeps, or that a new account was made in place of
/// theirs, and not only that the data was repaired.
TEST_F(AccountJourney, DamageThatTakesTheRegistrationIsToldAsWhatItCosts) {
    struct Case {
        const char* key;
        const char* told;
        bool sameAccount;
    };
    for (const Case& test : {Case{"SecretKeySave", "which this device no longer keeps", true},
                             Case{"GenerateIdKeySave", "id could not be read from the damaged saved data", false}}) {
        SCOPED_TRACE(test.key);
        startScene.clear();
        reachTitle();
        const Json id = saved("GenerateIdKeySave");
        quit();
        const std::filesystem::path file = dataFolder() / "preferences.json";
        std::string stored = Files::read(file).value();
        const std::string name = '"' + std::string(test.key) + '"';
        stored.replace(stored.find(name), name.size(), '"' + std::string(test.key) + "X\"");
        ASSERT_TRUE(Files::write(file, stored));
        std::filesystem::remove(dataFolder() / "preferences.json.backup");
        reachTitle();
        awaitShown("accountNoticeDialog");
        EXPECT_THAT(text("accountNoticeDialog"), testing::HasSubstr(test.told));
        EXPECT_EQ(saved("GenerateIdKeySave") == id, test.sameAccount);
        EXPECT_EQ(saved("StageClear"), 12);
        quit();
    }
}

/// Damage that took the id, found by a start with no server to reach: the start after it, which registers, still tells
/// the player that a new account was made in place of theirs, and a later one says nothing more.
TEST_F(AccountJourney, AnIdThatDamageTookIsToldAsLostAtTheStartThatRegisters) {
    startScene.clear();
    const std::filesystem::path file = dataFolder() / "preferences.json";
    std::string stored = Files::read(file).value();
    stored.replace(stored.find("\"GenerateIdKeySave\""), 19, "\"GenerateIdKeySaveX\"");
    ASSERT_TRUE(Files::write(file, stored));
    std::filesystem::remove(dataFolder() / "preferences.json.backup");
    address = deadAddress;
    reachTitle();
    wait(1);
    quit();

    address = server.url();
    reachTitle();
    awaitShown("accountNoticeDialog");
    EXPECT_THAT(text("accountNoticeDialog"), testing::HasSubstr("id could not be read from the damaged saved data"));
    EXPECT_NE(saved("GenerateIdKeySave"), firstId);
    quit();
    EXPECT_EQ(saved("RegistrationLostSave"), nullptr) << "a server that forgets the new account later did not lose it";
    reachTitle();
    wait(1);
    EXPECT_FALSE(shows("accountNoticeDialog"));
}

/// A secret that the server stops taking after a good start, as when its stored secret changed, is told as what it is
/// on the first change that it refuses, and once: a second refusal of the same run tells it no more.
TEST_F(AccountJourney, ASecretRefusedOnAClaimIsToldAsWhatItIsOnce) {
    server.execute("INSERT INTO presents (elementVolume, userMessage) VALUES (400, 'Sorry')");
    startScene.clear();
    reachTitle();
    wait(1);
    ASSERT_FALSE(shows("accountNoticeDialog"));
    server.execute("UPDATE users SET secret_digest = '" + std::string(64, '0') + "'");
    tap("ClickOpenButton");
    tap("getButton", 0);
    awaitShown("accountNoticeDialog");
    EXPECT_THAT(text("accountNoticeDialog"), testing::HasSubstr("would not accept the key"));
    tap("accountNoticeDialog.Close");
    tap("getButton", 0);
    wait(1);
    EXPECT_FALSE(shows("accountNoticeDialog"));
    EXPECT_TRUE(server.query("SELECT 1 FROM present_claims").empty());
}

/// The notice comes over whatever screen is open, once: a deletion that the server then refuses for the same secret is
/// told in its own words, with no second notice.
TEST_F(AccountJourney, ARefusedSecretIsToldOverAnyScreenAndADeletionKeepsItsOwnWords) {
    server.execute("UPDATE users SET secret_digest = '" + std::string(64, '0') + "'");
    await("Setting");
    awaitShown("accountNoticeDialog");
    EXPECT_THAT(text("accountNoticeDialog"), testing::HasSubstr("would not accept the key"));
    tap("accountNoticeDialog.Close");
    deleteAccount();
    awaitShown("communicationErrorDialog");
    EXPECT_THAT(text("communicationErrorDialog"), testing::HasSubstr("would not delete"));
    wait(1);
    EXPECT_FALSE(shows("accountNoticeDialog"));
    EXPECT_EQ(server.query("SELECT 1 FROM users").size(), 1U);
}

/// The game's own server deleted the account, and its answer was lost: the next start is a first one, with no notice
/// that the server's data held no registration of the player's.
TEST_F(AccountJourney, ADeletionThatTheGamesOwnServerCarriedOutEndsInAFirstStart) {
    // The player registered with another server, so their own tells them that it registers them anew.
    address.clear();
    startScene.clear();
    reachTitle();
    tap("recoveryDialog.Close");
    save("StageClear", 12);
    firstId = saved("GenerateIdKeySave");
    save("AccountDeletionManager.IsRequested", 1);
    quit();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((dataFolder() / "server.sqlite").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "DELETE FROM users", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    expectAFreshPlayer();
    wait(1);
    EXPECT_FALSE(shows("recoveryDialog"));
}

/// One data folder used with several servers keeps each one's player apart: coming back to a server, the player is
/// the one they were there, with what they posted, and no server registers them again.
TEST_F(AccountJourney, EachServerOfOneFolderKeepsItsOwnPlayer) {
    LocalServer other({.assetsFolder = Files::asset("")});
    for (const std::string& each : {other.url(), std::string(), server.url()}) {
        SCOPED_TRACE(each.empty() ? "the game's own" : each);
        address = each;
        startScene.clear();
        reachTitle();
        if (shows("recoveryDialog.Close")) tap("recoveryDialog.Close");
        EXPECT_EQ(saved("StageClear"), 12);
        quit();
    }
    reachTitle();
    wait(1);
    EXPECT_EQ(saved("GenerateIdKeySave"), firstId);
    EXPECT_THAT(requests("updateUserDailyHistory"), testing::SizeIs(1)) << "the login was refused";
    EXPECT_EQ(server.query("SELECT generate_id FROM users").size(), 1U);
    EXPECT_EQ(other.query("SELECT generate_id FROM users").size(), 1U);
    quit();

    address = other.url();
    reachTitle();
    wait(1);
    EXPECT_THAT(requests("user/register"), testing::IsEmpty());
    const Json otherId = saved("GenerateIdKeySave");
    EXPECT_NE(otherId, firstId);
    EXPECT_EQ(other.query("SELECT generate_id FROM users")[0]["generate_id"], otherId);
}

}  // namespace

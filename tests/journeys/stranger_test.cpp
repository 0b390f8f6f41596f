#include <httplib.h>

#include <set>

#include "tests/journeys/journey.h"
#include "tests/support/system_faults.h"

namespace {

using Json = nlohmann::json;

void go(Player& player, const std::string& button, const std::string& scene, Player::Index index = {}) {
    player.tap(button, index);
    player.await(scene);
    player.wait(0.5);
}

/// A second player on the same server who holds every id that a list shows, and sends whatever they like.
class Stranger {
public:
    explicit Stranger(const std::string& address) : client(address) {}

    Json post(const std::string& path, const httplib::Params& form) {
        const httplib::Result reply = client.Post(path, form);
        return reply && reply->body.starts_with('{') ? Json::parse(reply->body) : Json{{"refused", reply->body}};
    }

    /// The user ids in every list of problems, comments and rankings.
    std::set<std::string> listedIds(const std::string& problem) {
        std::set<std::string> ids;
        const auto take = [&ids](const Json& rows, const char* column) {
            for (const Json& row : rows) {
                if (row.is_object()) ids.insert(row.value(column, ""));
            }
        };
        take(post("/api/UserProblem/GetUserProblemListRemoveNG", {{"page", "0"}})["userProblemList"], "generate_id");
        take(post("/api/UserProblem/GetGoodRankingListType", {{"type", "0"}})["userProblemList"], "generate_id");
        take(post("/api/UserProblemComment/GetUserProblemListRemoveNGComment",
                  {{"problem_id", problem}})["userProblemCommentList"],
             "generate_id");
        take(post("/api/Ranking/GetRankingList", {{"type", "0"}})["rankingList"], "generate_id");
        take(post("/Marrowgate/ranking/loadRankingTotal", {{"a", "a"}})["list"], "generateId");
        return ids;
    }

private:
    httplib::Client client;
};

class StrangerJourney : public Journey {
protected:
    std::string ownId() { return saved("GenerateIdKeySave"); }

    /// What the stranger must not change.
    Json ownersRows(const std::string& id) {
        Json rows;
        for (const std::string query :
             {"SELECT user_name, active, title, play_count, win_count FROM problems WHERE generate_id = ?1",
              "SELECT user_name, total FROM time_attack WHERE generate_id = ?1",
              "SELECT user_name FROM stage_progress WHERE generate_id = ?1",
              "SELECT id, active FROM comments WHERE generate_id = ?1",
              "SELECT user_name, app_ver, login_datetime FROM users WHERE generate_id = ?1",
              "SELECT * FROM comments WHERE problem_id IN (SELECT id FROM problems WHERE generate_id = ?1)",
              "SELECT * FROM goods WHERE problem_id IN (SELECT id FROM problems WHERE generate_id = ?1)",
              "SELECT * FROM problem_plays WHERE problem_id IN (SELECT id FROM problems WHERE generate_id = ?1)",
              "SELECT present_id FROM present_claims WHERE generate_id = ?1"}) {
            rows.push_back(server.query(query, {id}));
        }
        // The one device's.
        rows.push_back(server.query("SELECT * FROM installs"));
        return rows;
    }

    /// From the title menu, by the poster's own page.
    void withdrawOwnFirstProblem() {
        go(*this, "EditHubScane", "EditHub");
        go(*this, "MyPageScane", "MyPage");
        tap("Push", 0);
        tap("AskDelete");
        tap("ProblemDelete");
        wait(0.5);
    }
};

TEST_F(StrangerJourney, AStrangerWithEveryListedIdChangesNothingOfTheOwnersWhoStillCanByTaps) {
    reachTitle();
    tap("OpenRanking");
    type("registerInputField", "Aoi");
    tap("NameRegistration");
    wait(0.5);
    const std::string id = ownId();
    server.query(
        "INSERT INTO problems (id, generate_id, user_name, title, te, board_data) "
        "SELECT 50, ?, 'Aoi', 'mine', te, board_data FROM problems WHERE id = 6",
        {id});
    server.query(
        "INSERT INTO problems (id, active, generate_id, user_name, title, te, board_data) "
        "SELECT 49, 2, ?, 'Aoi', 'unposted', te, board_data FROM problems WHERE id = 6",
        {id});
    server.query("INSERT INTO comments (generate_id, problem_id, comment) VALUES (?, 6, 'nice')", {id});
    server.query("INSERT INTO presents (id, generate_id, elementVolume) VALUES (70, ?, 400)", {id});

    Stranger stranger(server.url());
    ASSERT_TRUE(stranger.listedIds("6").contains(id));
    const Json before = ownersRows(id);
    const std::string device = server.query("SELECT device_id FROM installs").at(0)["device_id"];
    const Json registered = stranger.post("/Marrowgate/user/register", {{"countryCode", "jp"}, {"appVer", "1"}});
    const httplib::Params self{{"generate_id", registered["generateId"]}, {"secret", registered["secret"]}};
    const auto as = [&self](httplib::Params form) {
        form.insert(self.begin(), self.end());
        return form;
    };
    const std::vector<std::pair<std::string, httplib::Params>> forgeries{
        {"/api/UserProblem/UpDateUserProblemChangeActive", {{"id", "50"}, {"generate_id", id}}},
        {"/api/UserProblem/UpDateUserProblemList",
         {{"id", "50"}, {"generate_id", id}, {"board_data", "0,_"}, {"te", "1"}, {"title", "stolen"}}},
        {"/api/UserProblem/UpDateUserProblemNameList", {{"generate_id", id}, {"userName", "pwned"}}},
        {"/api/Ranking/UpDateRankingNameList", {{"generate_id", id}, {"userName", "pwned"}}},
        {"/Marrowgate/ranking/updateRankingName", {{"generateId", id}, {"userName", "pwned"}}},
        {"/Marrowgate/ranking/updateTotal", {{"generateId", id}, {"total", "0"}}},
        {"/Marrowgate/present/requestPresentItem", {{"device_id", id}, {"present_id", "70"}}},
        {"/api/UserProblem/UpDateUserProblemAddResult", {{"id", "50"}, {"win_count", "1"}}},
        {"/api/UserProblem/UpDateUserProblemAddResult", {{"id", "50"}, {"win_count", "1"}, {"generate_id", id}}},
        {"/api/Account/RequestAccountDelete", {{"generate_id", id}, {"secret", std::string(32, '0')}}},
        {"/Marrowgate/user/login", {{"generateId", id}, {"appVer", "99"}, {"secret", registered["secret"]}}},
        // The draft, by the stranger as themself.
        {"/api/UserProblem/UpDateUserProblemAddResult", as({{"id", "49"}, {"win_count", "1"}})},
        {"/api/UserProblem/UpDateUserProblemAddGood", as({{"id", "49"}, {"good_count", "1"}})},
        {"/api/UserProblemComment/InsertUserProblemCommentList", as({{"problem_id", "49"}, {"comment", "seen"}})},
        {"/api/UserProblemPlayStatus/InsertUserProblemPlayStatusList", as({{"problem_id", "49"}, {"result", "1"}})},
        {"/api/UserProblem/UpDateUserProblemAddComment", as({{"id", "49"}})},
    };
    for (const auto& [path, form] : forgeries) {
        const Json reply = stranger.post(path, form);
        EXPECT_TRUE(reply.contains("refused") || !reply.value("error", "").empty()) << path << ": " << reply;
    }
    // Open to anyone, but they answer the stranger as anyone and note nothing.
    stranger.post("/Marrowgate/user/login", {{"generateId", id}, {"appVer", "99"}});
    stranger.post("/QBReward/rest/user/insert_install_info", {{"device_id", device}, {"package_name", "stolen"}});
    EXPECT_EQ(stranger.post("/api/UserProblem/GetUserProblemListMatchGenerateID", {{"generate_id", id}})
                  .at("userProblemList")
                  .size(),
              1U);
    for (int comment = 1; comment <= 10; ++comment) {
        stranger.post("/api/UserProblemComment/UpDateUserProblemCommentChangeActive",
                      {{"id", std::to_string(comment)}});
    }
    EXPECT_EQ(ownersRows(id), before);

    tap("NameChangeWindowOpen");
    type("inputField", "葵");
    tap("NameSetButton");
    wait(0.5);
    back();
    await("Title");
    withdrawOwnFirstProblem();
    // The draft, which only its poster sees.
    EXPECT_EQ(state("postItemList")["count"], 1);
    EXPECT_EQ(server.query("SELECT active, user_name FROM problems WHERE id = 50"),
              Json::parse(R"([{"active": 0, "user_name": "葵"}])"));
    for (const std::string table : {"time_attack", "stage_progress"}) {
        EXPECT_EQ(server.query("SELECT user_name FROM " + table + " WHERE generate_id = ?", {id}),
                  Json::parse(R"([{"user_name": "葵"}])"))
            << table;
    }
}

TEST_F(StrangerJourney, APlayerFromBeforeSecretsIsGivenOneAtTheNextStartAndNotAStranger) {
    reachTitle();
    const std::string id = ownId();
    quit();
    save("SecretKeySave", "");
    server.execute("UPDATE users SET secret_digest = NULL, secret_proven = 0");
    server.query("INSERT INTO problems (id, generate_id, user_name, te, board_data) VALUES (50, ?, 'Aoi', 1, '')",
                 {id});

    Stranger stranger(server.url());
    for (const char* model : {"", "Pixel 8"}) {
        const Json login =
            stranger.post("/Marrowgate/user/login", {{"generateId", id}, {"appVer", "1"}, {"model", model}});
        EXPECT_FALSE(login.contains("secret")) << model;
    }
    EXPECT_TRUE(stranger.post("/api/UserProblem/UpDateUserProblemChangeActive", {{"id", "50"}, {"generate_id", id}})
                    .contains("error"));

    reachTitle();
    EXPECT_EQ(saved("SecretKeySave").get<std::string>().size(), 32U);
    EXPECT_EQ(server.query("SELECT secret_proven FROM users")[0]["secret_proven"], 1);
    withdrawOwnFirstProblem();
    EXPECT_EQ(server.query("SELECT active FROM problems WHERE id = 50")[0]["active"], 0);
}

/// A secret that a login gives is sent only once it is on the disk: else a kill would leave the device without the
/// secret that the server holds as proven, and every change of the player's would be refused for good. On a full disk
/// the run goes on without it, and the next start with room is given another.
TEST_F(StrangerJourney, ASecretThatTheDiskRefusedIsNotSentAndTheNextStartIsGivenAnother) {
    reachTitle();
    quit();
    save("SecretKeySave", "");
    server.execute("UPDATE users SET secret_digest = NULL, secret_proven = 0");
    quit();
    if (!SystemFaults::fillADiskOver(dataFolder())) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    // Lifted however the test ends, so that the folder can be removed.
    const auto unmount = [](const std::filesystem::path* folder) { umount2(folder->c_str(), MNT_DETACH); };
    const std::unique_ptr<const std::filesystem::path, decltype(unmount)> disk(&dataFolder(), unmount);
    await("Title");
    wait(2);
    for (const Json& request : requests("")) EXPECT_FALSE(request.contains("secret")) << request.dump();
    EXPECT_EQ(server.query("SELECT secret_proven FROM users")[0]["secret_proven"], 0);
    // The changes that the server refused for want of it are not told as a key that the device lost: it is given
    // another at the next start.
    EXPECT_FALSE(shows("accountNoticeDialog"));
    kill();

    std::filesystem::remove(dataFolder() / "filler");
    reachTitle();
    EXPECT_EQ(saved("SecretKeySave").get<std::string>().size(), 32U);
    EXPECT_THAT(requests("updateUserDailyHistory"), testing::SizeIs(1));
    EXPECT_EQ(server.query("SELECT secret_proven FROM users")[0]["secret_proven"], 1);
}

TEST_F(StrangerJourney, ALikeIsKeptOnlyOnceTheServerHasItAndAFailureIsShown) {
    const auto goods = [this] { return server.query("SELECT good_count FROM problems WHERE id = 6")[0]["good_count"]; };
    const Json before = goods();
    reachTitle();
    go(*this, "EditHubScane", "EditHub");
    go(*this, "newProblemItemList.PostItem.Push", "UserProblemGame", 0);

    run("network down");
    tap("GoodButton");
    awaitShown("goodFailedDialog");
    EXPECT_FALSE(shows("goodButtonCover"));
    EXPECT_NE(saved("UserProblemSave6"), 1);
    tap("goodFailedDialog.Close");

    // The answer never comes, but the server has taken the like; the next start gives it once more.
    run("network slow");
    tap("GoodButton");
    kill();
    EXPECT_EQ(server.query("SELECT count(*) AS goods FROM goods WHERE problem_id = 6")[0]["goods"], 1);
    reachTitle();
    EXPECT_NE(saved("UserProblemSave6"), 1);
    go(*this, "EditHubScane", "EditHub");
    go(*this, "newProblemItemList.PostItem.Push", "UserProblemGame", 0);
    tap("GoodButton");
    wait(0.5);
    EXPECT_TRUE(shows("goodButtonCover"));
    EXPECT_EQ(saved("UserProblemSave6"), 1);
    EXPECT_EQ(goods(), before.get<int>() + 1);
    EXPECT_EQ(server.query("SELECT count(*) AS goods FROM goods WHERE problem_id = 6")[0]["goods"], 1);
}

}  // namespace

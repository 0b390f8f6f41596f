/*
 * Runs the requests for players' accounts, presents, game records, rankings and event reports
 * against the fixture's server, and checks both the answers and the rows they leave. older and
 * newer send to the two services and give the parsed reply, while refusal expects a request to be
 * turned down. Where a test needs a state that it does not reach by requests, such as a present
 * for one user or a table of an earlier shape, it writes to the database directly. setTime sets
 * the server's clock, so that dates in the answers can be compared exactly.
 */
#include <gmock/gmock.h>

#include "runtime/files.h"
#include "tests/localserver/server_fixture.h"

using testing::HasSubstr;
using testing::Not;
using ServerPlayers = ServerFixture;

TEST_F(ServerPlayers, EachChangeAnswersWithTheWholeUser) {
    const std::string id = registerUser();
    const std::string other = registerUser();
    // Signs with a meaning in form encoding, HTML and SQL, next to letters outside ASCII, must
    // come back unchanged.
    const std::string name = "名人 <b>+&=%'\"";
    older("user/updateUserName", {{"generateId", id}, {"userName", name}});
    older("user/updateInt03", {{"generateId", id}, {"int03", "25"}});
    older("user/updateInt10", {{"generateId", id}, {"int10", "4"}});

    const Json user = older("user/updateCountryCode", {{"generateId", id}, {"countryCode", "us"}});
    EXPECT_EQ(user["generateId"], id);
    EXPECT_EQ(user["userName"], name);
    EXPECT_EQ(user["countryCode"], "us");
    EXPECT_EQ(user["int03"], 25);
    EXPECT_EQ(user["int10"], 4);
    // The same user is expected whole, so neither the login nor its appVer may change a field that
    // the answer shows.
    EXPECT_EQ(older("user/login", {{"generateId", id}, {"appVer", "2"}}), user);
    EXPECT_EQ(older("user/loadStatus", {{"generateId", other}})["int03"], 0);
}

TEST_F(ServerPlayers, TheNewerUserServiceHasItsOwnIds) {
    const std::string id = newer("User/Register", {{"language", "Japanese"}, {"appVer", "1.0"}})["user"]["GenerateId"];
    // A profile has no secret, so no login can show that it comes from the profile's own device.
    const Json user = newer("User/Login", {{"generateId", id}, {"appVer", "1.1"}, {"model", "Pixel 8"}})["user"];
    // What was given at registration stays: neither the login's 1.1 nor its model is taken over.
    EXPECT_EQ(user["Language"], "Japanese");
    EXPECT_EQ(user["AppVer"], "1.0");
    EXPECT_EQ(user["Model"], "");
    refusal("/api/User/Login", {{"generateId", registerUser()}});
}

TEST_F(ServerPlayers, DeletingAnAccountLeavesNoTraceOfItAndSparesOthers) {
    const std::string leaver = registerUser();
    const std::string stayer = registerUser();
    const std::string kept = post(stayer, "kept");
    post(leaver, "gone");
    // From here to the deletion, the leaver's id is put into a wide range of tables, under
    // differing parameter names. A table that gains such an id needs a request here, or the search
    // below proves nothing about it.
    const Pairs sender{{"generate_id", leaver}, {"problem_id", kept}};
    newer("UserProblemComment/InsertUserProblemCommentList", with(sender, {{"comment", "bye"}}));
    newer("UserProblemPlayStatus/InsertUserProblemPlayStatusList", with(sender, {{"result", "0"}}));
    newer("Ranking/InsertRankingList", with(sender, {{"one", "1"}, {"three", "0"}, {"five", "0"}}));
    newer("GameHistory/InsertVideo", with(sender, {{"type_id", "1"}}));
    newer("InstallReferrer/Register", with(sender, {{"click", "1767225600000"}, {"begin", "0"}}));
    older("ranking/replaceRanking", sender);
    older("kifu/insertKifu", with(sender, {{"kifu", "7776FU"}}));
    older("history/insertCommonHistory", {{"type", "2"}, {"string01", leaver}});
    older("history/updateUserDailyHistory", {{"generateId", leaver}});
    older("present/requestPresentItem", {{"device_id", leaver}, {"present_id", "1"}});
    newer("UserProblem/UpDateUserProblemAddGood", {{"id", kept}, {"good_count", "1"}, {"generate_id", leaver}});

    newer("Account/RequestAccountDelete", sender);

    // Searching the dumped rows as text finds the id in whatever column it stands.
    EXPECT_THAT(allRows().dump(), Not(HasSubstr(leaver)));
    // The comment goes and takes its count with it, back to 0, while the good still counts: its
    // row stays, as the next query shows, but without the leaver's id.
    EXPECT_EQ(server->query("SELECT title, comment_count, good_count FROM problems"),
              R"([{"title":"kept","comment_count":0,"good_count":1}])"_json);
    EXPECT_EQ(server->query("SELECT count(*) AS goods FROM goods"), R"([{"goods":1}])"_json);
    refusal("/Marrowgate/user/login", {{"generateId", leaver}});
}

TEST_F(ServerPlayers, APresentIsClaimedOnceByEachUserItIsFor) {
    const std::string first = registerUser();
    const std::string second = registerUser();
    // Present 1 is there from the start and open to both users; this one is for the second user
    // alone.
    server->query("INSERT INTO presents (id, generate_id, elementVolume) VALUES (2, ?, 3)", {second});
    const auto list = [&](const std::string& which, const std::string& user) {
        return older("present/requestPresent" + which, {{"device_id", user}})["list"];
    };
    const auto claim = [&](const std::string& user, const std::string& present) {
        const Json reply = older("present/requestPresentItem", {{"device_id", user}, {"present_id", present}});
        return Json{reply["id"], reply["elementId"], reply["elementVolume"]};
    };

    setTime("2026-01-08T15:04:05");
    EXPECT_EQ(claim(first, "1"), Json({1, 1, 10}));

    // What the claim granted holds when it is made again, also after the present has changed.
    server->execute("UPDATE presents SET elementVolume = 50 WHERE id = 1");
    setTime("2026-01-09T10:00:00");
    EXPECT_EQ(claim(first, "1"), Json({1, 1, 10}));
    EXPECT_EQ(list("List", first), Json::array());
    // A claimed present shows two times: insertDatetime is when the present was set up, and
    // presentGetTime the first claim, which repeating it a day later does not move.
    EXPECT_EQ(column(list("History", first), "insertDatetime"), Json{"2026-01-07T09:00:00"});
    EXPECT_EQ(column(list("History", first), "presentGetTime"), Json{"2026-01-08T15:04:05"});
    EXPECT_EQ(column(list("History", first), "elementVolume"), Json{10});
    // The higher id comes first. The open present shows its changed volume of 50, as the second
    // user has not claimed it yet.
    EXPECT_EQ(column(list("List", second), "id"), (Json{2, 1}));
    EXPECT_EQ(column(list("List", second), "elementVolume"), (Json{3, 50}));
    // Present 2 belongs to the other user and 99 does not exist; both are turned down alike.
    for (const char* present : {"2", "99"}) {
        refusal("/Marrowgate/present/requestPresentItem", {{"device_id", first}, {"present_id", present}});
    }
    EXPECT_EQ(claim(second, "1"), Json({1, 1, 50}));
}

TEST_F(ServerPlayers, APresentGrantsWhatABalanceCanHold) {
    const std::string user = registerUser();
    server->query("INSERT INTO presents (id, elementVolume) VALUES (2, 1099511627776), (3, -3), (4, 10001)");
    // Volumes are held within 0 to 10000, and the highest id comes first: 10001 gives 10000, -3
    // gives 0, 2 to the power of 40 gives 10000, and the 10 of present 1 stays.
    EXPECT_EQ(column(older("present/requestPresentList", {{"device_id", user}})["list"], "elementVolume"),
              (Json{10000, 0, 10000, 10}));
    for (const auto& [present, granted] : {std::pair{"2", 10000}, {"3", 0}, {"4", 10000}}) {
        EXPECT_EQ(older("present/requestPresentItem", {{"device_id", user}, {"present_id", present}})["elementVolume"],
                  granted)
            << present;
    }
}

TEST_F(ServerPlayers, AClaimStaysAmongTheClaimedPresentsWithWhatItGrantedWhenItsPresentIsWithdrawn) {
    const std::string user = registerUser();
    server->query("INSERT INTO presents (id, generate_id, elementVolume, userMessage) VALUES (2, ?, 3, 'Sorry')",
                  {user});
    setTime("2026-01-08T15:04:05");
    for (const char* present : {"1", "2"})
        older("present/requestPresentItem", {{"device_id", user}, {"present_id", present}});
    // A claim from before claims kept their grant, whose present had gone before they did.
    server->query(
        "INSERT INTO present_claims (generate_id, present_id, insert_datetime) VALUES (?, 9, '2026-01-06T09:00:00')",
        {user});
    // With the presents gone, the answers below can come only from what the claims themselves
    // kept.
    server->execute("DELETE FROM presents WHERE id IN (1, 2)");

    const Json claimed = older("present/requestPresentHistory", {{"device_id", user}})["list"];
    // The order is by id, highest first, not by time: the claim of present 9 is the oldest. Having
    // kept no grant, it answers with 0.
    EXPECT_EQ(column(claimed, "id"), (Json{9, 2, 1}));
    EXPECT_EQ(column(claimed, "elementVolume"), (Json{0, 3, 10}));
    EXPECT_EQ(column(claimed, "elementId"), (Json{0, 1, 1}));
    EXPECT_EQ(column(claimed, "presentGetTime"),
              (Json{"2026-01-06T09:00:00", "2026-01-08T15:04:05", "2026-01-08T15:04:05"}));
    EXPECT_EQ(column(claimed, "userMessage"), (Json{"", "", ""}));
    EXPECT_EQ(column(claimed, "isPending"), (Json{0, 0, 0}));
    EXPECT_EQ(older("present/requestPresentItem", {{"device_id", user}, {"present_id", "2"}})["elementVolume"], 3);
    EXPECT_EQ(older("present/requestPresentHistory", {{"device_id", registerUser()}})["list"], Json::array());
}

TEST_F(ServerPlayers, ClaimsMadeBeforeTheyKeptTheirGrantAreAnsweredWithTheirPresent) {
    const auto file = folder / "earlier.db";
    openOn(file);
    const std::string user = registerUser();
    // The file gets the earlier shape of the table, which has no column for what was granted;
    // opening it again makes the server start on it.
    server->execute(
        "DROP TABLE present_claims; CREATE TABLE present_claims (generate_id TEXT NOT NULL, "
        "present_id INTEGER NOT NULL, insert_datetime TEXT NOT NULL, UNIQUE (generate_id, present_id))");
    server->query("INSERT INTO present_claims VALUES (?, 1, '2026-01-06T09:00:00')", {user});
    openOn(file);

    const Json reply = older("present/requestPresentItem", {{"device_id", user}, {"present_id", "1"}});
    // Present 1 still exists, so its volume of 10 stands in for the grant that the row lacks.
    EXPECT_EQ(reply["elementVolume"], 10);
    EXPECT_EQ(column(older("present/requestPresentHistory", {{"device_id", user}})["list"], "presentGetTime"),
              Json{"2026-01-06T09:00:00"});
}

TEST_F(ServerPlayers, GameRecordsArePostedInSnakeCaseAndReturnedInCamelCase) {
    const std::string user = registerUser();
    std::string longestGame;
    for (int move = 0; move < 1000; ++move) longestGame += "7776FU";
    older("kifu/insertKifu",
          {{"generate_id", user}, {"kifu", longestGame}, {"play_type", "1"}, {"oute_count", "4"}, {"unique", "2"}});

    const Json record = older("kifu/loadKifuGenerateId", {{"generate_id", user}})["list"].at(0);
    EXPECT_EQ(record["kifu"], longestGame);
    EXPECT_EQ(record["playType"], 1);
    EXPECT_EQ(record["outeCount"], 4);
    EXPECT_EQ(record["unique"], 2);
    EXPECT_EQ(record["int03"], nullptr);
    EXPECT_EQ(older("kifu/loadKifuId", {{"id", record["id"].dump()}})["list"], Json::array({record}));
}

TEST_F(ServerPlayers, TheIdOfABuiltInProblemGivesItsSourceGame) {
    ASSERT_TRUE(Files::write(folder / "problems.csv",
                             "difficulty,id,startTurn,te_num,kifu\n0,120,12,1,2726FU\n1,1,12,3,7776FU3334FU\n"));
    // A posted game without an owner, which must not turn up under the ids of the built-in
    // problems.
    older("kifu/insertKifu", {{"generate_id", ""}, {"kifu", "1716FU"}});
    const auto games = [&](const char* id) { return column(older("kifu/loadKifuId", {{"id", id}})["list"], "kifu"); };

    EXPECT_EQ(games("1"), Json{"7776FU3334FU"});
    EXPECT_EQ(games("120"), Json{"2726FU"});
    // 12 is the startTurn of both rows but the id of neither.
    EXPECT_EQ(games("12"), Json::array());

    // Each carries the mate that its problem is made of, so that it can be mined again.
    const auto mates = [&](const char* id) {
        const Json record = older("kifu/loadKifuId", {{"id", id}})["list"].at(0);
        return std::pair{record["string02"], record["int02"]};
    };
    // The last two parts of the name are startTurn and te_num, so the row with 12 and 3 gives
    // 1_12_3. The leading 1 is neither the id nor the difficulty, as the row with id 120 and
    // difficulty 0 has it too.
    EXPECT_EQ(mates("1"), std::pair(Json("1_12_3"), Json(3)));
    EXPECT_EQ(mates("120"), std::pair(Json("1_12_1"), Json(1)));
}

TEST_F(ServerPlayers, WinRatesCountPlaysAndFailuresPerTableAndStage) {
    const auto play = [&](const char* table, const char* stage, const char* lose) {
        older("loadShogiHistoryCommon/insertWinRate", {{"tblName", table}, {"stageNumber", stage}, {"lose", lose}});
    };
    for (const char* lose : {"1", "0", "1"}) play("tbl_win_rate_3", "5", lose);
    play("tbl_win_rate_3", "6", "1");
    play("tbl_win_rate_7", "5", "1");

    const Json rate = older("loadShogiHistoryCommon/loadShogiHistoryCommonUserData",
                            {{"tblName", "tbl_win_rate_3"}, {"stageNum", "5"}})["list"][0];
    // Despite their names, both are plain counts here: three plays, of which two were lost. The
    // plays of stage 6 and of the other table stay out.
    EXPECT_EQ(rate["avgScore"], 3);
    EXPECT_EQ(rate["failureRate"], 2);
}

TEST_F(ServerPlayers, OverallFiguresComeFromUploadsAndResults) {
    const std::string strong = registerUser();
    const std::string weak = registerUser();
    older("ranking/replaceRanking", {{"generate_id", strong}, {"total", "30"}});
    older("ranking/replaceRanking", {{"generate_id", weak}, {"total", "10"}});
    for (const auto& [user, result] : {std::pair{strong, "0"}, {strong, "0"}, {weak, "0"}, {weak, "1"}}) {
        older("history/insertCommonHistory", {{"type", "3"}, {"string01", user}, {"int01", result}});
    }
    // Here failureRate is a percentage: weak failed 1 of 2 results, giving 50, and both users
    // together 1 of 4, giving 25. The average score over both is (30 + 10) / 2 = 20.
    EXPECT_EQ(older("loadHistoryCommon/loadHistoryCommonUserData", {{"generate_id", weak}})["list"],
              R"([{"avgScore":10,"failureRate":50}])"_json);
    EXPECT_EQ(older("loadHistoryCommon/loadHistoryCommonAllData")["list"],
              R"([{"avgScore":20,"failureRate":25}])"_json);
}

TEST_F(ServerPlayers, EventsAreNotedAndRepeatedReportsCountOnce) {
    const std::string user = registerUser();
    for (int repeat = 0; repeat < 2; ++repeat) {
        older("history/updateUserDailyHistory", {{"generateId", user}});
        EXPECT_EQ(httpPost(server->port(), "/QBReward/rest/user/insert_install_info", {{"device_id", "d"}}).status,
                  200);
    }
    older("history/insertCommonHistory", {{"type", "2"}, {"string01", ""}, {"string03", "感想"}, {"int30", "7"}});
    older("history/addStageHistoryPlay", {{"stageId", "4"}, {"stageVer", "1"}, {"playTime", "9"}, {"int05", "2"}});
    older("history/updateStageHistoryContinue", {{"stageId", "4"}, {"stageVer", "1"}});
    EXPECT_EQ(httpGet(server->port(), "/collect?v=1&t=event&ec=Click&ea=&z=185").status, 200);

    const Json tables = allRows();
    for (const char* table :
         {"daily_logins", "installs", "history", "stage_plays", "stage_continues", "analytics_hits"}) {
        EXPECT_EQ(tables[table].size(), 1) << table;
    }
    // string02 was not sent and is stored as null, not as an empty text.
    EXPECT_EQ(server->query("SELECT string02, string03, int30 FROM history"),
              R"([{"string02":null,"string03":"感想","int30":7}])"_json);
}

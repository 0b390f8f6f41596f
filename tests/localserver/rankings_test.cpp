/*
 * Uploads scores for time attack, stages and the mini game and checks the order, the period and
 * the length of the lists that come back. The helpers send one upload or reduce a list to its
 * names, so an expectation reads as a ranking from the top. Time attack uploads also move the
 * fixture's clock, because the server compares the date in an upload with its own; later steps of
 * a test run at that time. Among equal scores the earlier upload ranks first, which makes the
 * order of uploads part of several tests.
 */
#include "tests/localserver/server_fixture.h"

namespace {

class ServerRankings : public ServerFixture {
protected:
    // `date` must have eight digits: \"20260104\" sets the clock to 2026-01-04T12:00:00. The
    // week's result travels in the field `score`.
    void uploadTimeAttack(const std::string& user, const std::string& name, const std::string& date, int day, int week,
                          int total) {
        // At noon on that day: a player's own date is theirs now.
        setTime(date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2) + "T12:00:00");
        older("ranking/replaceRanking", {{"generate_id", user},
                                         {"user_name", name},
                                         {"date_int", date},
                                         {"daily", std::to_string(day)},
                                         {"score", std::to_string(week)},
                                         {"total", std::to_string(total)}});
    }

    void uploadStages(const std::string& user, const std::string& name, const char* one, const char* three,
                      const char* five) {
        newer("Ranking/InsertRankingList",
              {{"generate_id", user}, {"userName", name}, {"one", one}, {"three", three}, {"five", five}});
    }

    // `list` completes the request's name, as in `Daily`, `High` or `Total`. The date sent chooses
    // the day or week; the list of totals is asked for without one.
    Json timeAttackNames(const std::string& list, const std::string& date = "") {
        return column(older("ranking/loadRanking" + list, {{"date_int", date}})["list"], "userName");
    }

    // `type` picks the column to sort by: \"0\" is `one`, \"1\" is `three` and \"2\" is `five`.
    Json stageNames(const char* type) {
        return column(newer("Ranking/GetRankingList", {{"type", type}})["rankingList"], "user_name");
    }
};

TEST_F(ServerRankings, TimeAttackListsAreSortedAndHoldOnlyTheirPeriod) {
    const std::string again = registerUser();
    uploadTimeAttack(registerUser(), "last week", "20251228", 50, 50, 50);
    uploadTimeAttack(registerUser(), "monday", "20251229", 9, 9, 9);
    uploadTimeAttack(again, "again", "20251231", 8, 8, 20);
    uploadTimeAttack(registerUser(), "sunday", "20260104", 3, 3, 30);
    // A second upload replaces the player's row: `again` appears once in each list, with 1 for the
    // day and still 8 for the week.
    uploadTimeAttack(again, "again", "20260104", 1, 8, 20);

    EXPECT_EQ(timeAttackNames("Daily", "20260104"), Json::array({"sunday", "again"}));
    // The week runs from Monday, 29 December, to Sunday, 4 January, across the new year, giving 9,
    // 8 and 3. The 50 of 28 December belongs to the week before and counts only in the totals.
    EXPECT_EQ(timeAttackNames("High", "20251229"), Json::array({"monday", "again", "sunday"}));
    EXPECT_EQ(timeAttackNames("Total"), Json::array({"last week", "sunday", "again", "monday"}));
    // 5 January is the next Monday, so its week starts empty.
    EXPECT_EQ(timeAttackNames("High", "20260105"), Json::array());
}

TEST_F(ServerRankings, AnUploadUnderADateThatIsTodayNowhereIsRefused) {
    const std::string user = registerUser();
    now = 1'767'787'200;  // 2026-01-07T12:00:00Z: 2026-01-07 from 12 hours behind UTC, 2026-01-08 from 14 ahead.
    const Pairs upload{{"generate_id", user}, {"total", "3"}};
    // A day's margin is allowed on both sides of the two dates that are really in use, so the 6th
    // and the 9th are taken, while the 5th and the 10th are the nearest that are refused.
    for (const char* date : {"20260106", "20260107", "20260108", "20260109"}) {
        older("ranking/replaceRanking", with(upload, {{"date_int", date}}));
    }
    for (const char* date : {"19000101", "20260105", "20260110", "99991231"}) {
        EXPECT_EQ(refusal("/Marrowgate/ranking/replaceRanking", with(upload, {{"date_int", date}})),
                  "date_int is not today anywhere")
            << date;
    }
}

TEST_F(ServerRankings, EachStageTabIsSortedByItsColumnAndKeepsZeroRows) {
    uploadStages(registerUser(), "none", "0", "0", "0");
    uploadStages(registerUser(), "a", "9", "1", "0");
    uploadStages(registerUser(), "b", "2", "5", "3");

    EXPECT_EQ(stageNames("0"), Json::array({"a", "b", "none"}));
    EXPECT_EQ(stageNames("1"), Json::array({"b", "a", "none"}));
    // Both `none` and `a` have 0 here. Neither is left out, and `none` comes first because it was
    // uploaded earlier.
    EXPECT_EQ(stageNames("2"), Json::array({"b", "none", "a"}));
}

TEST_F(ServerRankings, ThePlayerWhoJustUploadedIsListedHoweverFarDown) {
    // Player i gets the total 3000 - i, so the totals run from 2999 down to 0. The upload order
    // runs the opposite way, so the two cannot be confused.
    server->execute(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
        INSERT INTO time_attack (generate_id, total, upload_order) SELECT i, 3000 - i, 3001 - i FROM n;
        INSERT INTO stage_progress (generate_id, one, upload_order) SELECT generate_id, total, upload_order FROM time_attack)");
    const std::string user = registerUser();
    const std::string equal = registerUser();
    const std::string last = registerUser();
    // Uploaded first of the three but with a total of 0, so it ranks below the seeded 0 that was
    // there before.
    uploadTimeAttack(last, "last", "20260107", 0, 0, 0);
    uploadTimeAttack(user, "me", "20260107", 0, 0, 500);
    uploadTimeAttack(equal, "equal", "20260107", 0, 0, 500);
    uploadStages(user, "me", "500", "0", "0");

    const Json list = older("ranking/loadRankingTotal")["list"];
    // Place 99 holds 2999 - 99 = 2900. The seeded 500 is at 2499, followed by the two new ones in
    // order of upload, and `last` closes the 3003 rows.
    EXPECT_EQ(list.at(99)["total"], 2900);
    EXPECT_EQ(list.at(2500)["generateId"], user);
    EXPECT_EQ(list.at(2501)["generateId"], equal);
    EXPECT_EQ(list.at(3002)["generateId"], last);
    // The stage list stops after 100 rows and then adds the latest uploader, whose 500 would not
    // have reached them.
    EXPECT_EQ(stageNames("0").size(), 101);
    EXPECT_EQ(stageNames("0").back(), "me");
}

TEST_F(ServerRankings, ARenameChangesOnlyTheSendersRows) {
    const std::string user = registerUser();
    // A rename without any rows is accepted and leaves nothing behind: the uploads below still
    // appear under the name they send.
    older("ranking/updateRankingName", {{"generateId", user}, {"userName", "before uploading"}});
    // Both players use the same name, so only a rename that goes by id can tell their rows apart.
    for (const std::string& each : {user, registerUser()}) {
        uploadTimeAttack(each, "poster", "20260107", 1, 1, 1);
        uploadStages(each, "poster", "1", "1", "1");
        post(each);
    }

    // Time attack, stages and problems are renamed by separate requests. The older one spells its
    // field `generateId`, the newer ones `generate_id`.
    older("ranking/updateRankingName", {{"generateId", user}, {"userName", "new"}});
    newer("Ranking/UpDateRankingNameList", {{"generate_id", user}, {"userName", "new"}});
    newer("UserProblem/UpDateUserProblemNameList", {{"generate_id", user}, {"userName", "new"}});

    const Json expected = Json::array({"new", "poster"});
    EXPECT_EQ(timeAttackNames("Total"), expected);
    EXPECT_EQ(stageNames("0"), expected);
    EXPECT_EQ(column(server->query("SELECT user_name FROM problems ORDER BY id"), "user_name"), expected);
}

TEST_F(ServerRankings, MiniGameResultsAreMatchedByGradeAndRankedByRate) {
    const Pairs stage{{"type", "1"}, {"level", "2"}, {"grade", "5"}, {"update_date", "2026/01/07 00:00:00"}};
    // The `grade` given here replaces the 5 from `stage`. The name is set by a second request,
    // after the row exists, and the player's id is returned.
    const auto upload = [&](const char* name, const char* grade, const char* rate) {
        const std::string user = registerUser();
        older("minigamedata/replaceMiniGameData",
              with(stage, {{"generate_id", user}, {"grade", grade}, {"rate", rate}}));
        older("minigamedata/updateName", {{"generate_id", user}, {"string01", name}});
        return user;
    };
    const std::string far = upload("far", "9", "300");
    upload("near", "4", "100");
    const Pairs asking = with(stage, {{"generate_id", upload("me", "5", "200")}, {"generate_id_opp", far}});
    const auto names = [&](const std::string& list) {
        return column(older("minigamedata/" + list, asking)["list"], "string01");
    };

    // The asker has grade 5 and is left out. `near` with grade 4 is 1 away and `far` with grade 9
    // is 4 away, so closeness decides and not the rate.
    EXPECT_EQ(names("loadMinigameMatchingData"), Json::array({"near", "far"}));
    EXPECT_EQ(names("loadMinigameMatchingDataUserId"), Json::array({"near", "far"}));
    // Only the opponent named in `generate_id_opp`.
    EXPECT_EQ(names("loadMinigameMatchingDataUserId2"), Json{"far"});
    // By rate, 300, 200 and 100, with the asker included. The list below keeps only those of the
    // asker's grade.
    EXPECT_EQ(names("loadRankingHighMiniGame"), Json::array({"far", "me", "near"}));
    EXPECT_EQ(names("loadRankingHighMiniGameGrade"), Json{"me"});
}

}  // namespace

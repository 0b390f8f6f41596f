/*
 * Sends a running server requests that it must turn down, and checks the reason given and that
 * stored rows stay as they were. Most cases start from a form that holds what the operations need
 * and spoil one thing in it, so that the refusal can only be about that. The fixture supplies the
 * server, the requests and the view of its rows; a raw connection is used where a request must
 * stay incomplete.
 */
#include <gmock/gmock.h>

#include <tuple>
#include <vector>

#include "tests/localserver/raw_connection.h"
#include "tests/localserver/server_fixture.h"

using testing::HasSubstr;
using ServerBadInput = ServerFixture;

TEST_F(ServerBadInput, AFaultyFieldIsNamedAndNothingChanges) {
    const std::string user = registerUser();
    // One form serves every path below, so it joins the fields of a problem with those that the
    // other operations need, and `id` is that of a problem really posted.
    const Pairs valid = with(
        problemBy(user),
        {{"generateId", user}, {"id", post(user)}, {"stageNumber", "1"}, {"lose", "0"}, {"tblName", "tbl_win_rate_1"}});
    const std::string edit = "/api/UserProblem/UpDateUserProblemList";
    const std::string winRate = "/Marrowgate/loadShogiHistoryCommon/insertWinRate";
    // Path, field and faulty value. The id 4294967297 is 2^32 + 1, which would become 1 if cut to
    // 32 bits. The two-byte title is a UTF-8 character without its third byte, and the tag is
    // given its length so that the zero byte inside it is kept.
    const std::vector<std::tuple<std::string, std::string, std::string>> faults{
        {edit, "te", "three"},
        {edit, "te", "3 OR 1"},
        {edit, "te", "-1"},
        {edit, "id", "4294967297"},
        {edit, "board_data", ""},
        {edit, "title", std::string(1025, 'x')},
        {edit, "title", "\xE8\xA9"},
        {edit, "tag", std::string("a\0b", 3)},
        {edit + "Active", "active", "0"},
        {"/api/UserProblem/UpDateUserProblemAddGood", "good_count", "1000"},
        {"/api/UserProblem/UpDateUserProblemAddResult", "win_count", "-1"},
        {"/api/UserProblem/GetUserProblemListRemoveNG", "page", "-1"},
        {"/api/UserProblem/GetUserProblemListRemoveNG", "ng_generate_ids", "\xFF"},
        {"/api/UserProblem/GetGoodRankingListType", "type", "3"},
        {"/api/Ranking/GetRankingList", "type", "3"},
        {winRate, "tblName", "users"},
        {winRate, "tblName", "tbl_win_rate_1; DROP TABLE users"},
        {winRate, "lose", "2"},
        {"/Marrowgate/ranking/replaceRanking", "date_int", "20260230"},
        {"/Marrowgate/ranking/replaceRanking", "total", "-5"},
        {"/Marrowgate/user/updateInt03", "int03", "1.5"},
        {"/Marrowgate/history/insertCommonHistory", "int30", "x"},
    };
    for (const auto& [path, field, value] : faults) {
        // The space after the name matters: without it a reason about a longer name that begins
        // alike would pass.
        EXPECT_THAT(refusal(path, with(valid, {{field, value}})), testing::StartsWith(field + " ")) << path;
    }

    // A body longer than any request may be is refused as soon as its length is known, and never read.
    const Json before = allRows();
    RawConnection tooLarge(server->port());
    // No byte of the body follows the header, so an answer can only rest on the declared length.
    // The raw connection makes it possible to stop there.
    EXPECT_TRUE(tooLarge.send("POST " + edit + " HTTP/1.1\r\nContent-Length: 1000000\r\nExpect: 100-continue\r\n\r\n"));
    EXPECT_THAT(tooLarge.answer(), HasSubstr("\r\n\r\nthe request is too large"));
    // A diff between equal documents is an empty array.
    EXPECT_EQ(Json::diff(before, allRows()), Json::array());
}

TEST_F(ServerBadInput, AWriteThatNamesItsSenderNeedsARegisteredOne) {
    const std::string id = post(registerUser());
    // Holds the fields of all the operations below together, with the id of a real problem, so
    // that the unknown sender is what is left to refuse.
    Pairs form = with(problemBy(""), {{"id", id}, {"problem_id", id}, {"comment", "x"}, {"ng_generate_id", "x"}});
    for (const char* number : {"one", "three", "five", "comment_id", "present_id", "int01", "score"})
        form[number] = "1";
    // Operations name their sender in different fields, so each of these gets the same text.
    // Pasted into a query, it would make the condition true for any row.
    for (const char* sender : {"generate_id", "generateId", "device_id", "string01"}) form[sender] = "' OR '1'='1";

    for (const std::string operation :
         {"user/login", "user/updateInt01", "history/insertCommonHistory", "history/updateUserDailyHistory",
          "kifu/insertKifu", "ranking/replaceRanking", "ranking/updateScore", "minigamedata/replaceMiniGameData",
          "minigamedata/updateGreeting", "present/requestPresentItem"}) {
        EXPECT_THAT(refusal("/Marrowgate/" + operation, form), HasSubstr("not a registered user")) << operation;
    }
    // The same form goes to the newer paths, which must refuse with the same words.
    for (const std::string operation :
         {"Account/RequestAccountDelete", "GameHistory/InsertVideo", "InstallReferrer/Register",
          "Ranking/InsertRankingList", "Ranking/UpDateRankingNameList", "UserProblem/InsertUserProblemList",
          "UserProblem/UpDateUserProblemList", "UserProblem/UpDateUserProblemNameList",
          "UserProblem/UpDateUserProblemAddResult", "UserProblemComment/UpDateUserProblemCommentChangeActive",
          "UserProblemComment/InsertUserProblemCommentList", "UserProblemPlayStatus/InsertUserProblemPlayStatusList",
          "UserProblemNGUserHistory/InsertUserProblemNGUserHistory",
          "UserProblemNGCommentHistory/InsertUserProblemNGCommentHistory", "NGUserMessage/UpDateNGUserMessageList"}) {
        EXPECT_THAT(refusal("/api/" + operation, form), HasSubstr("not a registered user")) << operation;
    }
}

TEST_F(ServerBadInput, SqlInATextIsOnlyText) {
    const std::string title = "'); DELETE FROM problems; --";
    post(registerUser(), title);
    // The hidden ids carry quotes and brackets too, so both the write and the read are tried. The
    // problem must still be there, alone in the list, with its title unchanged.
    const Json reply = newer("UserProblem/GetUserProblemListRemoveNG", {{"ng_generate_ids", "\"]') OR 1 --,'"}});
    EXPECT_EQ(column(reply["userProblemList"], "title"), Json{title});
}

TEST_F(ServerBadInput, OnlyTheKnownOperationsAreAnswered) {
    EXPECT_EQ(httpGet(server->port(), "/").status, 404);
    // A name close to those of real operations is still unknown, which gives 404. A known path
    // asked with the wrong method gives 405 instead.
    EXPECT_EQ(httpPost(server->port(), "/Marrowgate/user/updateInt11", {{"a", "a"}}).status, 404);
    EXPECT_EQ(httpGet(server->port(), "/Marrowgate/user/register").status, 405);
}

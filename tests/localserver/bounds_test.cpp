/*
 * Tries the fields of the server's operations at the limit of what they take and just past it.
 * Each `Edge` is laid over a valid form from `validFor`, so that one field alone decides whether
 * the request is refused or accepted. Further tests fix the wording of the reasons and tie the
 * highest stages to the shipped problem list. A bound that changes has to change in the table here
 * as well.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "localserver/services/field_bounds.h"
#include "runtime/files.h"
#include "tests/localserver/server_fixture.h"

using testing::StartsWith;
using namespace Backend;

namespace {

/// One field of one operation at the most that the game can send there, and just beyond.
struct Edge {
    std::string path;
    std::string field;
    std::string most;
    // Not necessarily the larger value: where the lower end is tried it is the smaller one, as
    // with `total`, where 0 is taken and -1 is not.
    std::string beyond;
};

std::string times(int count, const std::string& text) {
    // A count of 0 gives an empty text.
    std::string joined;
    for (int index = 0; index < count; ++index) joined += text;
    return joined;
}

std::string joined(int count, const std::string& item, char separator) {
    // The first item stands before the loop, so no separator leads or trails: 3 of "1" with '_'
    // give 1_1_1. A count below 1 still gives one item.
    std::string list = item;
    for (int index = 1; index < count; ++index) list += separator + item;
    return list;
}

class ServerBounds : public ServerFixture {
protected:
    /// A request to `path` that holds what it needs, and is within every bound.
    Pairs validFor(const std::string& path) const {
        // Built on each call because the forms hold the ids of this test's own user and problem.
        const std::map<std::string, Pairs> forms{
            {"/Marrowgate/ranking/replaceRanking", {{"generate_id", user}, {"total", "3"}, {"date_int", "20260107"}}},
            {"/Marrowgate/user/updateUserName", {{"generateId", user}}},
            {"/Marrowgate/user/updateInt03", {{"generateId", user}, {"int03", "25"}}},
            {"/Marrowgate/kifu/insertKifu", {{"generate_id", ""}, {"kifu", "7776FU"}}},
            {"/Marrowgate/history/insertCommonHistory", {{"string01", ""}, {"type", "2"}}},
            {"/api/Ranking/InsertRankingList", {{"generate_id", user}, {"one", "1"}, {"three", "1"}, {"five", "1"}}},
            {"/api/UserProblem/InsertUserProblemList", problemBy(user)},
            {"/api/UserProblemComment/InsertUserProblemCommentList",
             {{"generate_id", user}, {"problem_id", problem}, {"comment", "x"}}},
            {"/api/UserProblemNGUserHistory/InsertUserProblemNGUserHistory",
             {{"generate_id", user}, {"ng_generate_id", user}, {"problem_id", problem}}},
            {"/api/UserProblem/GetUserProblemListRemoveNG", {{"page", "0"}}},
            {"/api/UserProblemComment/GetUserProblemListRemoveNGComment", {{"problem_id", problem}}},
            {"/Marrowgate/dialog/loadDialog", {}},
        };
        // Throws for a path without a form, so a new path among the edges needs an entry above.
        return forms.at(path);
    }

    /// Posts and expects success.
    void accepted(const std::string& path, const Pairs& form) {
        // This local name hides the fixture's method `older`, which is why the call below is
        // qualified.
        const std::string older = "/Marrowgate/";
        if (path.starts_with(older)) {
            ServerFixture::older(path.substr(older.size()), form);
        } else {
            // Both helpers take the path without its prefix: "/api/Ranking/InsertRankingList" goes
            // on as "Ranking/InsertRankingList". A path that is not of the older layer is taken to
            // start with "/api/".
            newer(path.substr(std::string("/api/").size()), form);
        }
    }

    // Must stay declared before `problem`, whose initialiser posts in this user's name. Members
    // are initialised in the order of declaration, after the fixture they build on, so the server
    // can already be asked.
    const std::string user = registerUser();
    const std::string problem = post(user);
};

TEST_F(ServerBounds, EachFieldTakesWhatTheGameCanSendAndRefusesMore) {
    const std::string ranking = "/Marrowgate/ranking/replaceRanking";
    const std::string record = "/Marrowgate/kifu/insertKifu";
    const std::string history = "/Marrowgate/history/insertCommonHistory";
    const std::string problems = "/api/UserProblem/InsertUserProblemList";
    const std::string tag20 = std::string(20, 't');
    // Some bounds count bytes and others items. 16384 / 3 is 5461, so that many three-byte
    // characters take 16383 bytes and fit, while one more makes 16386. For `ng_ids`, the 1000 long
    // numbers that are taken fill far more text than the 1001 single digits that are refused, so
    // the number of items decides there.
    const std::vector<Edge> edges{
        // A name counts characters, however many bytes they take, and one beyond the basic plane counts two.
        {ranking, "user_name", std::string(16, 'n'), std::string(17, 'n')},
        {ranking, "user_name", times(16, "名"), times(17, "名")},
        {ranking, "user_name", times(8, "𠮷"), times(8, "𠮷") + "n"},
        {ranking, "total", "10000", "10001"},
        {ranking, "total", "0", "-1"},
        {ranking, "score", "10000", "2147483647"},
        {ranking, "int01", "10000", "10001"},
        {"/Marrowgate/user/updateUserName", "userName", times(16, "名"), times(17, "名")},
        {"/Marrowgate/user/updateInt03", "int03", "0", "-1"},
        {"/api/Ranking/InsertRankingList", "one", "1500", "1501"},
        {"/api/Ranking/InsertRankingList", "five", "1300", "1301"},
        {problems, "title", times(30, "題"), times(31, "題")},
        {problems, "user_comment", std::string(140, 'c'), std::string(141, 'c')},
        {problems, "tag", tag20 + "/" + tag20 + "/" + tag20, tag20 + "/" + tag20 + "/" + tag20 + "/t"},
        {problems, "tag", "1手詰め/" + tag20, "1手詰め/" + tag20 + "t"},
        {problems, "board_data", std::string(429, '1'), std::string(430, '1')},
        {problems, "te", "99", "100"},
        {problems, "user_name", std::string(16, 'n'), std::string(17, 'n')},
        {"/api/UserProblemComment/InsertUserProblemCommentList", "comment", times(200, "良"), times(201, "良")},
        {"/api/UserProblemNGUserHistory/InsertUserProblemNGUserHistory", "ng_name", "poster", std::string(17, 'n')},
        {record, "kifu", times(1001, "7776FU"), times(1002, "7776FU")},
        {record, "count", "1001", "1002"},
        {record, "level", "-1", "-2"},
        {record, "string02", "1_900_99,2_800_99,3_700_99", "1_900_99,2_800_99,3_700_99,4_1_1"},
        {record, "string01", times(30, "題"), times(31, "題")},
        {record, "int03", "-1", "0"},
        {history, "string03", times(16384 / 3, "詰"), times(16384 / 3 + 1, "詰")},
        {history, "string02", std::string(64, 'g'), std::string(65, 'g')},
        {history, "type", "11", "12"},
        // The lists that the game sends in full with every request: the hidden ids, and the rows of a table.
        {"/api/UserProblem/GetUserProblemListRemoveNG", "ng_generate_ids", joined(1000, user, ','),
         joined(1001, user, ',')},
        {"/api/UserProblem/GetUserProblemListRemoveNG", "ng_generate_ids", user, user + "0"},
        {"/api/UserProblemComment/GetUserProblemListRemoveNGComment", "ng_ids", joined(1000, "2147483647", ','),
         joined(1001, "1", ',')},
        {"/Marrowgate/dialog/loadDialog", "id", joined(100, "1", '_'), joined(101, "1", '_')},
    };
    for (const auto& [path, field, most, beyond] : edges) {
        // A fresh form for each edge, so nothing of an earlier edge is carried over.
        const Pairs form = validFor(path);
        // The reason must open with the field's name; a refusal over some other field fails here.
        EXPECT_THAT(refusal(path, with(form, {{field, beyond}})), StartsWith(field + " ")) << path << " " << field;
        accepted(path, with(form, {{field, most}}));
    }
}

TEST_F(ServerBounds, TheReasonGivesTheBound) {
    // The texts are compared whole here, where the edges above look only at how they begin.
    // 2147483647 still fits a signed 32-bit number, so it is the range that refuses it and not the
    // reading of the number.
    const Pairs upload = validFor("/Marrowgate/ranking/replaceRanking");
    EXPECT_EQ(refusal("/Marrowgate/ranking/replaceRanking", with(upload, {{"total", "2147483647"}})),
              "total must be from 0 to 10000");
    EXPECT_EQ(refusal("/Marrowgate/ranking/replaceRanking", with(upload, {{"user_name", std::string(1024, 'n')}})),
              "user_name is longer than 16 characters");
    // Four items of one letter each are far below any limit of length, so only their number is at
    // fault.
    EXPECT_EQ(refusal("/api/UserProblem/InsertUserProblemList", with(problemBy(user), {{"tag", "a/b/c/d"}})),
              "tag holds more than 3 items joined by /");
}

TEST_F(ServerBounds, TheHighestStagesAreThoseOfTheShippedProblems) {
    std::map<std::string, int> stages;
    std::ifstream problems(Files::asset("problems.csv"));
    std::string row;
    // Reads past the heading row, which would otherwise be counted as a level.
    std::getline(problems, row);
    while (std::getline(problems, row)) ++stages[row.substr(0, row.find(','))];

    // `at` throws if the operation or field has no bound, and `std::get` throws if the bound is
    // not a `Range`, so either change fails the test.
    const FieldBounds& progress = fieldBounds().at("/api/Ranking/InsertRankingList");
    // Each row counts for the level named before its first comma. Rows added to or taken from the
    // list must be matched by these bounds, and by the literal 1500 and 1300 among the edges
    // above.
    EXPECT_EQ(std::get<Range>(progress.at("one")).most, stages.at("Easy"));
    EXPECT_EQ(std::get<Range>(progress.at("three")).most, stages.at("Normal"));
    EXPECT_EQ(std::get<Range>(progress.at("five")).most, stages.at("Hard"));
}

}  // namespace

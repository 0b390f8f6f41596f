/*
 * Runs the user problem services against a live server, as one or more players, from posting and
 * rating to comments, reports, bans and notices. The services act for the current player, whom
 * `registerPlayer` replaces, so the order of posting and registering decides who owns a problem.
 * Calls that return data go through `successOf`, which waits for the reply; for the others a test
 * settles, reads the lists again, or ends with `expectAllAccepted`.
 */
#include <gmock/gmock.h>

#include "server/ranking/ranking_counters.h"
#include "server/userproblems/moderation_services.h"
#include "server/userproblems/user_problem_comment_manager.h"
#include "server/userproblems/user_problem_manager.h"
#include "server/userproblems/user_problem_play_status_manager.h"
#include "tests/server/round_trip_test.h"

using namespace QB;
using Problems = UserProblemManager;
using Comments = UserProblemCommentManager;

namespace {

class UserProblemServices : public RoundTripTest {
protected:
    // Clears the problems the server starts with, so that `at(0)` and the checks for an empty list
    // see only what the test posted.
    UserProblemServices() { server->execute("DELETE FROM problems"); }

    // Takes the id of whoever is the current player at the time of the call, so a post built after
    // `registerPlayer` belongs to the new player.
    static UserProblemPost titled(const char* title) {
        return {.generate_id = Utility::GenerateId(),
                .user_name = "me",
                .board_data = "0,_",
                .te = 3,
                .title = title,
                .tag = "a/b"};
    }

    template <class Ask>
    std::vector<UserProblemDto> problems(Ask ask) {
        return successOf<UserProblemJson>(ask).userProblemList;
    }

    // The reply to the insertion carries the stored problem, whose id later calls need. `at(0)`
    // throws if the reply holds none.
    UserProblemDto post(const char* title) {
        return problems([title](auto success) { Problems::InsertUserProblemList(titled(title), success); }).at(0);
    }

    std::vector<UserProblemDto> newest() {
        return problems([](auto success) { Problems::GetUserProblemList(success); });
    }
};

TEST_F(UserProblemServices, ADraftIsEditedPublishedRenamedAndDeleted) {
    Problems::InsertUserProblemListActive(UserProblemDto::unfinished, titled("draft"));
    // The insertion was sent without a callback, so the draft and its id are fetched by the
    // player's id.
    const UserProblemDto draft = problems([](auto success) {
                                     Problems::GetUserProblemListMatchGenerateID(Utility::GenerateId(), success);
                                 }).at(0);
    Problems::UpDateUserProblemListActive(draft, UserProblemDto::unfinished, titled("later"));
    settle();
    // `active=2` is the value of `unfinished`, and the title is sent a second time as
    // `uptitledate_count`. The comma and the slash travel as %2C and %2F.
    EXPECT_EQ(sentForms().back(), "id=" + std::to_string(draft.id) + "&active=2&generate_id=" + draft.generate_id +
                                      "&user_name=me&board_data=0%2C_&te=3&title=later&tag=a%2Fb&play_count=0&win_"
                                      "count=0&good_count=0&comment_count=0&uptitledate_count=later&update_count=0");
    EXPECT_TRUE(newest().empty());

    // Publishing keeps the draft's id. The expected `update_count` of 2 counts this update and the
    // earlier edit, and `rename` reaches the name on a problem that is already stored.
    Problems::UpDateUserProblemList(draft, titled("三手詰"));
    RankingCounters::rename("renamed");
    const UserProblemDto posted = newest().at(0);
    EXPECT_EQ(std::tuple(posted.id, posted.title, posted.user_name, posted.tag, posted.update_count),
              std::tuple(draft.id, "三手詰", "renamed", "a/b", 2));

    Problems::UpDateUserProblemChangeActive(draft.id);
    EXPECT_TRUE(newest().empty());
    expectAllAccepted();
}

TEST_F(UserProblemServices, AnotherPlayerSolvesRatesAndComments) {
    const UserProblemDto problem = post("first");
    // Registered only after the post, so the results, the rating and the comments come from
    // someone other than the poster.
    const std::string solver = registerPlayer();
    // A result of 0 counts as a play and 1 as a play and a win, which gives the 2 plays and 1 win
    // expected below.
    Problems::UpDateUserProblemAddResult(problem.id, 0);
    Problems::UpDateUserProblemAddResult(problem.id, 1);
    Problems::UpDateUserProblemAddGood(problem.id, 1);
    for (const char* text : {"nice", "rude"}) Comments::InsertUserProblemCommentList(solver, problem.id, text);
    // Two insertions and this call together must leave a comment count of 2, not 3.
    Problems::UpDateUserProblemAddComment(problem.id);
    const auto play = successOf<UserProblemPlayStatusJson>([&](auto success) {
        UserProblemPlayStatusManager::InsertUserProblemPlayStatusList(solver, problem.id, 0, 42, 1, success);
    });
    EXPECT_EQ(play.userProblemPlayStatusList.at(0).play_time, 42);

    // The same problem is read through three different lists, which must agree on its counts.
    for (const auto& list : {problems([](auto success) { Problems::GetGoodRankingList(success); }),
                             problems([](auto success) { Problems::GetGoodRankingListType(2, success); }),
                             problems([](auto success) { Problems::GetUserProblemListPages(0, success); })}) {
        const UserProblemDto& now = list.at(0);
        EXPECT_EQ(std::tuple(now.play_count, now.win_count, now.good_count, now.comment_count), std::tuple(2, 1, 1, 2));
    }

    const auto all = successOf<UserProblemCommentJson>([&](auto success) {
                         Comments::GetUserProblemCommentListMatchProblemID(problem.id, success);
                     }).userProblemCommentList;
    // The second comment, "rude", is left out by its id for this one reading. It stays stored
    // until the call below takes it away, and only then does the count fall to 1.
    const auto shown = successOf<UserProblemCommentJson>([&](auto success) {
        Comments::GetUserProblemListRemoveNGComment(problem.id, std::to_string(all.at(1).id), success);
    });
    EXPECT_THAT(shown.userProblemCommentList,
                testing::ElementsAre(testing::Field(&UserProblemCommentDto::comment, "nice")));
    Comments::UpDateUserProblemCommentChangeActive(all.at(1).id);
    EXPECT_EQ(newest().at(0).comment_count, 1);
    expectAllAccepted();
}

TEST_F(UserProblemServices, ReportsBansAndNoticesReachTheirPlayer) {
    const UserProblemDto problem = post("spam");
    const std::string reporter = registerPlayer();
    // The report carries this name as that of the reporter, and the list read below must give it
    // back, not the poster's "me".
    RankingCounters::RankingUserName = "reporter";
    UserProblemNGUserHistory::InsertUserProblemNGUserHistory(problem.generate_id, problem.user_name, problem.id);
    // Written straight into the database so that the comment has the known id 1, which the report
    // on the next line names.
    server->query("INSERT INTO comments (id, generate_id, problem_id, comment) VALUES (1, 'a', ?, 'rude')",
                  {problem.id});
    UserProblemNGCommentHistory::InsertUserProblemNGCommentHistory(1, "rude");
    const auto reports = successOf<UserProblemNGUserHistoryJson>(
        [](auto success) { UserProblemNGUserHistory::GetUserProblemNGUserHstList(success); });
    EXPECT_EQ(reports.userProblemNGUserHistoryList.at(0).name, "reporter");
    // The ids to leave out are joined by commas. The poster stands second, after an unknown "x",
    // so the whole list has to be searched and not just its first entry.
    EXPECT_TRUE(problems([&](auto success) {
                    Problems::GetUserProblemListRemoveNG(0, "x," + problem.generate_id, success);
                }).empty());

    server->query("INSERT INTO bans (generate_id) VALUES (?)", {reporter});
    server->query("INSERT INTO notices (generate_id, message) VALUES (?, 'Be kind')", {reporter});
    EXPECT_EQ(successOf<UserProblemNGUserJson>([](auto success) {
                  UserProblemNGUserManager::GetUserProblemNGUserList(success);
              }).userProblemNGUserList.size(),
              1u);
    const auto notices = [this] {
        return successOf<NGUserMessageJson>([](auto success) { NGUserMessageManager::GetNGUserMessageList(success); })
            .ngUserMessageList;
    };
    EXPECT_EQ(notices().at(0).message, "Be kind");
    // Marks the player's notices as seen, after which the same question brings none.
    NGUserMessageManager::UpDateNGUserMessageList();
    EXPECT_TRUE(notices().empty());
    expectAllAccepted();
}

TEST_F(UserProblemServices, OnlyThePosterDeletesAndEachPlayerGivesOneGood) {
    const UserProblemDto problem = post("kept");
    // Has to be read before `registerPlayer`, which replaces the current player's id and secret;
    // the poster needs it again at the end.
    const std::string posterSecret = Utility::Secret();
    const std::string other = registerPlayer();
    std::string calls;
    // Makes a success and a refusal callback that write to the same string, so `calls` gives the
    // outcomes of all requests in order.
    const auto answered = [&calls](const char* accepted) {
        return std::pair{[&calls, accepted](const auto&) { calls += accepted; }, [&calls] { calls += "refused "; }};
    };
    const std::pair deleted = answered("deleted ");
    const std::pair good = answered("good ");
    Problems::UpDateUserProblemChangeActive(problem.id, deleted.first, deleted.second);
    settle();
    for (int time = 0; time < 2; ++time) {
        Problems::UpDateUserProblemAddGood(problem.id, 1, good.first, good.second);
        settle();
    }
    // The second good, as after a lost answer, succeeds and counts nothing.
    EXPECT_EQ(calls, "refused good good ");
    // The delete names the player who asks, not the poster, and that is how the server can tell
    // that the problem belongs to someone else.
    EXPECT_EQ(sentForms().at(0), "id=" + std::to_string(problem.id) + "&generate_id=" + other);
    EXPECT_EQ(sentForms().at(1), "id=" + std::to_string(problem.id) + "&good_count=1&generate_id=" + other);
    EXPECT_EQ(newest().at(0).good_count, 1);

    // Id and secret go back together, as the server checks one against the other. The delete
    // refused before is now accepted.
    Utility::setGenerateId(problem.generate_id);
    Utility::setSecret(posterSecret);
    Problems::UpDateUserProblemChangeActive(problem.id, deleted.first, deleted.second);
    settle();
    EXPECT_EQ(calls, "refused good good deleted ");
    EXPECT_TRUE(newest().empty());
}

TEST_F(UserProblemServices, ARefusalAndAServerThatIsDownBothEndInFailure) {
    const UserProblemDto problem = post("not yours");
    registerPlayer();
    std::string calls;
    // The first round meets a server that refuses the edit of another player's problem, the second
    // a server that is gone. Each must run the failure callback once and leave the success
    // callback alone.
    for (const bool up : {true, false}) {
        if (!up) server.reset();
        Problems::UpDateUserProblemList(
            problem, titled("mine"), [&](const auto&) { calls += "success "; }, [&] { calls += "failure "; });
        settle();
    }
    EXPECT_EQ(calls, "failure failure ");
}

}  // namespace

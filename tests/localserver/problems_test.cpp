/*
 * Sends a running server the requests of the game's players and checks what it does with problems,
 * goods, comments, reports, bans and notices. Small helpers wrap the requests that many tests
 * repeat, and the tests compare titles, counts or reasons for refusal in the replies. Where
 * requests would be too slow or could not produce a state, rows go straight into the database
 * through `server->execute` or `server->query`. Ids and counters build up from step to step within
 * a test, so the order of its requests matters.
 */
#include <gmock/gmock.h>

#include <array>

#include "tests/localserver/server_fixture.h"

namespace {

using testing::HasSubstr;

// Two standing players and short forms of the common requests. `giveGood` and `withdraw` drop the
// reply, so a test sees their effect only by asking again, for instance with `own` or `newest`.
class ServerProblems : public ServerFixture {
protected:
    // The reply to `UserProblem/` requests carries its rows under `userProblemList`, and that list
    // is what comes back. An inserted problem is its first row, which is how tests learn a new id.
    Json problems(const std::string& operation, const Pairs& form) {
        return newer("UserProblem/" + operation, form)["userProblemList"];
    }
    // Titles on one page of the published problems, newest first. `hidden` is a comma-separated
    // list of posters to leave out; the empty default hides nobody.
    Json newest(const char* page = "0", const std::string& hidden = "") {
        return column(problems("GetUserProblemListRemoveNG", {{"page", page}, {"ng_generate_ids", hidden}}), "title");
    }
    // Alice's problems, oldest first and with her drafts, unlike `newest`. Withdrawn ones are
    // missing.
    Json own() { return problems("GetUserProblemListMatchGenerateID", {{"generate_id", alice}}); }
    void giveGood(const std::string& id, const std::string& giver) {
        problems("UpDateUserProblemAddGood", {{"id", id}, {"good_count", "1"}, {"generate_id", giver}});
    }
    void withdraw(const std::string& id, const std::string& poster) {
        problems("UpDateUserProblemChangeActive", {{"id", id}, {"generate_id", poster}});
    }
    /// The `index`th of as many other players as a test needs.
    const std::string& fan(std::size_t index) {
        while (fans.size() <= index) fans.push_back(registerUser());
        return fans[index];
    }

    // Members are initialised in this order after the base class, so both players exist before a
    // test body runs. A test that then opens another database has to register its own.
    const std::string alice = registerUser();
    const std::string bob = registerUser();
    std::vector<std::string> fans;
};

TEST_F(ServerProblems, PagesHoldAHundredNewestFirstAndAreFilteredBeforePaging) {
    // Problems 1 to 250 are titled by their number and belong by turns to the posters `odd` and
    // `even`. Newest first, page 0 holds 250 to 151, page 1 holds 150 to 51 and page 2 the last
    // 50.
    server->execute(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250)
                       INSERT INTO problems (generate_id, board_data, te, title)
                       SELECT iif(i % 2, 'odd', 'even'), '', 1, i FROM n)");
    EXPECT_EQ(newest("0").size(), 100);
    EXPECT_EQ(newest("1").front(), "150");
    EXPECT_EQ(newest("2").size(), 50);
    // The largest 32-bit page number: a hundred times as many rows no longer fits in 32 bits, and
    // the page must still come back empty.
    EXPECT_EQ(newest("2147483647").size(), 0);

    // As many hidden posters as the game keeps.
    std::string manyHidden = "even";
    // Alice has posted nothing, so her 999 entries only lengthen the list, and `even` alone hides
    // anything. The 125 odd problems remain: page 0 runs from 249 to 51 and page 1 starts at 49.
    // Were pages cut before filtering, page 0 would hold just 50.
    for (int count = 1; count < 1000; ++count) manyHidden += "," + alice;
    EXPECT_EQ(newest("0", manyHidden).size(), 100);
    EXPECT_EQ(newest("1", manyHidden).front(), "49");

    // A plain GET without any fields must give the same as page 0 with nobody hidden.
    const Json firstPage = Json::parse(httpGet(server->port(), "/api/UserProblem/GetUserProblemList").body);
    EXPECT_EQ(column(firstPage["userProblemList"], "title"), newest());
}

TEST_F(ServerProblems, APostersListsHoldTheirNewestAndTheFiguresOfAll) {
    // Every 50th is a draft; a problem's goods are its number.
    server->execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 350) "
        "INSERT INTO problems (active, generate_id, board_data, te, title, good_count) "
        "SELECT iif(i % 50, 1, 2), '" +
        alice +
        "', '', 1, i, i FROM n; "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
        "INSERT INTO poster_reports (generate_id, ng_name) SELECT '" +
        alice + "', i FROM n");
    // What the reply must hold for a signed and for an unsigned request. Signed, the 7 drafts
    // count too: 350 problems with 61425 goods. Unsigned, the drafts 50, 100 and so on to 350 drop
    // out, which leaves 343 problems and 1400 goods fewer, 60025.
    const struct {
        Sent sent;
        std::size_t count;
        int goods;
        // Title of the first of the 300 listed. Signed, 350 - 300 + 1 gives 51. Unsigned, the
        // oldest 43 of 343 fall away, and as the first draft is number 50, the next one is 44.
        const char* oldest;
    } askers[]{
        {Sent::Signed, 350, 350 * 351 / 2, "51"},
        {Sent::AsIs, 343, 350 * 351 / 2 - 50 * (1 + 2 + 3 + 4 + 5 + 6 + 7), "44"},
    };
    for (const auto& [sent, count, goods, oldest] : askers) {
        const Pairs form{{"generate_id", alice}};
        const Json reply = Json::parse(httpPost(server->port(), "/api/UserProblem/GetUserProblemListMatchGenerateID",
                                                sent == Sent::Signed ? signedForm(form) : form)
                                           .body);
        EXPECT_EQ(reply["userProblemList"].size(), 300u);
        EXPECT_EQ(reply["userProblemList"][0]["title"], oldest);
        EXPECT_EQ(reply["userProblemList"][299]["title"], sent == Sent::Signed ? "350" : "349");
        // The two totals cover all the problems that the asker may see, not just the 300 in the
        // list.
        EXPECT_EQ(reply["post_count"], count);
        EXPECT_EQ(reply["good_total"], goods);
    }
    const Json reports = newer("UserProblemNGUserHistory/GetUserProblemNGUserHstList",
                               {{"generate_id", alice}})["userProblemNGUserHistoryList"];
    // Of 150 reports the newest 100 are given, oldest first, hence 51 to 150.
    EXPECT_EQ(reports.size(), 100u);
    EXPECT_EQ(reports[0]["ng_name"], "51");
    EXPECT_EQ(reports[99]["ng_name"], "150");
}

TEST_F(ServerProblems, ADraftIsNewWhenPostedButAnEditIsNot) {
    // `dump` writes the numeric id as plain digits, ready for a form field or an SQL text.
    const std::string draft =
        problems("InsertUserProblemListActive", with(problemBy(alice, "draft"), {{"active", "2"}}))[0]["id"].dump();
    const std::string first = post(alice, "first");
    EXPECT_EQ(newest(), Json{"first"});
    EXPECT_EQ(column(own(), "active"), (Json{2, 1}));

    // The draft has the lower id, yet once published it stands before `first`: its place counts
    // from publication. `first` is edited afterwards and still stays behind, so an edit does not
    // move a problem up.
    problems("UpDateUserProblemList", with(problemBy(alice, "finished"), {{"id", draft}}));
    problems("UpDateUserProblemList", with(problemBy(alice, "edited"), {{"id", first}}));
    EXPECT_EQ(newest(), Json::array({"finished", "edited"}));

    problems("UpDateUserProblemListActive", with(problemBy(alice, "paused"), {{"id", first}, {"active", "2"}}));
    withdraw(draft, alice);
    // One problem is a draft again and the other is withdrawn, so nothing is public.
    // `Json::array()` is needed here because `Json{}` would be null, which does not equal an empty
    // list.
    EXPECT_EQ(newest(), Json::array());
    EXPECT_EQ(column(own(), "title"), Json{"paused"});
    // A withdrawn problem is closed to its own poster too, while the paused one above is still in
    // her list.
    refusal("/api/UserProblem/UpDateUserProblemList", with(problemBy(alice), {{"id", draft}}));
}

TEST_F(ServerProblems, OnlyThePosterMayEdit) {
    // Bob signs as himself but names alice's problem. Both editing requests get this form, so
    // neither may skip the check of the poster.
    const Pairs theft = with(problemBy(bob, "mine now"), {{"id", post(alice)}, {"active", "2"}});
    EXPECT_THAT(refusal("/api/UserProblem/UpDateUserProblemList", theft), HasSubstr("another user"));
    EXPECT_THAT(refusal("/api/UserProblem/UpDateUserProblemListActive", theft), HasSubstr("another user"));
}

TEST_F(ServerProblems, OnlyThePosterMayWithdrawAndEachPlayerGivesOneGood) {
    const std::string id = post(alice);
    giveGood(id, bob);
    // A poster may give a good to her own problem, and it counts like any other.
    giveGood(id, alice);
    const std::string withdrawal = "/api/UserProblem/UpDateUserProblemChangeActive";
    const std::string good = "/api/UserProblem/UpDateUserProblemAddGood";
    // Bob is registered but not the poster, `nobody` is not registered at all, and a form may lack
    // its sender: three different reasons. The last row shows that the sender is checked even when
    // `good_count` is 0.
    const std::vector<std::tuple<std::string, Pairs, std::string>> refused{
        {withdrawal, {{"id", id}, {"generate_id", bob}}, "another user"},
        {withdrawal, {{"id", id}}, "generate_id is missing"},
        {withdrawal, {{"id", id}, {"generate_id", "nobody"}}, "not a registered user"},
        {good, {{"id", id}, {"good_count", "1"}}, "generate_id is missing"},
        {good, {{"id", id}, {"good_count", "0"}, {"generate_id", "nobody"}}, "not a registered user"},
    };
    for (const auto& [path, form, reason] : refused) EXPECT_THAT(refusal(path, form), HasSubstr(reason)) << path;
    // A repeat, as after a lost answer, is answered as the first was and counts nothing.
    giveGood(id, bob);
    EXPECT_EQ(own()[0]["good_count"], 2);

    const std::string other = post(alice, "other");
    giveGood(other, bob);
    // One good per player and problem: bob and alice on the first, bob on the other. Bob's repeat
    // left no fourth row.
    EXPECT_EQ(server->query("SELECT problem_id, generate_id FROM goods ORDER BY rowid").size(), 3U);
    withdraw(id, alice);
    EXPECT_EQ(column(own(), "title"), Json{"other"});
    // Withdrawing is not repeatable as a good is: the second time, the problem no longer exists
    // even for its poster.
    EXPECT_THAT(refusal(withdrawal, {{"id", id}, {"generate_id", alice}}), HasSubstr("no such problem"));
}

TEST_F(ServerProblems, ADatabaseWhoseGoodsNamedNoGiverIsBroughtUpToDate) {
    const auto file = folder / "earlier.db";
    openOn(file);
    const std::string poster = registerUser();
    const std::string id = post(poster);
    // Takes the table back to a form without givers. The trigger and the index go first, because
    // SQLite refuses to drop a column that they still use.
    server->execute(
        "DROP TRIGGER good_giver_deleted; DROP INDEX goods_by_giver; ALTER TABLE goods DROP COLUMN generate_id");
    // A good without a giver, and below it the counter that matches. Opening the same file again
    // then has to add the column and keep this row.
    server->query("INSERT INTO goods (problem_id) VALUES (?)", {std::stoi(id)});
    server->query("UPDATE problems SET good_count = 1 WHERE id = ?", {std::stoi(id)});
    openOn(file);

    const std::string giver = registerUser();
    // The nameless good does not stand in the way of a named one, and the repeat is not counted: 1
    // + 1 = 2.
    giveGood(id, giver);
    giveGood(id, giver);
    EXPECT_EQ(problems("GetUserProblemListMatchGenerateID", {{"generate_id", poster}})[0]["good_count"], 2);
    newer("Account/RequestAccountDelete", {{"generate_id", giver}});
    // Deleting the account clears the giver's name but leaves the good. Both rows are now null,
    // one from the old table and one from the deleted player.
    EXPECT_EQ(server->query("SELECT generate_id FROM goods"), R"([{"generate_id":null},{"generate_id":null}])"_json);
}

TEST_F(ServerProblems, TheServerKeepsItsOwnCounters) {
    const std::string id = post(alice);
    // Three games with one win give a `play_count` of 3 and a `win_count` of 1.
    for (const char* won : {"1", "0", "0"}) {
        problems("UpDateUserProblemAddResult", {{"id", id}, {"win_count", won}, {"generate_id", bob}});
    }
    giveGood(id, bob);
    newer("UserProblemComment/InsertUserProblemCommentList",
          {{"generate_id", bob}, {"problem_id", id}, {"comment", "!"}});
    // The inserted comment and this separate request must together count as one comment, not two.
    problems("UpDateUserProblemAddComment", {{"id", id}});
    Pairs edit = with(problemBy(alice), {{"id", id}, {"uptitledate_count", "title"}});
    const std::map<std::string, int> expected{
        {"play_count", 3}, {"win_count", 1}, {"good_count", 1}, {"comment_count", 1}, {"update_count", 1}};
    // The edit claims 999 for all five counters. None of these may reach the row; only
    // `update_count` rises, by the edit itself.
    for (const auto& [counter, count] : expected) edit[counter] = "999";

    problems("UpDateUserProblemList", edit);

    for (const auto& [counter, count] : expected) EXPECT_EQ(own()[0][counter], count) << counter;
}

TEST_F(ServerProblems, GoodsAreRankedByDayWeekAndAllTime) {
    // Sets the clock before posting, so the problem and its goods all bear that time. `fan(good)`
    // is a different player each time round, as a second good from the same one would not count.
    const auto postWithGoods = [&](const char* title, const char* time, int goods) {
        setTime(time);
        const std::string id = post(alice, title);
        for (int good = 0; good < goods; ++good) giveGood(id, fan(good));
        return id;
    };
    const std::string sunday = postWithGoods("sunday", "2026-01-04T23:59:59", 4);
    postWithGoods("monday", "2026-01-05T00:00:00", 3);
    postWithGoods("today", "2026-01-07T00:00:00", 2);
    withdraw(postWithGoods("deleted", "2026-01-07T00:00:00", 9), alice);
    // Given while the clock stands at Wednesday, 7 January, by a fan who has not yet given this
    // problem one. It makes 5 goods in all for `sunday`, but only 1 in the current day and week.
    giveGood(sunday, fan(4));
    const auto ranking = [&](const char* type) { return problems("GetGoodRankingListType", {{"type", type}}); };

    // Goods count by when they were given, not by when the problem was posted. All time gives 5, 3
    // and 2; the week from Monday gives 3, 2 and 1; the day gives 2 and 1. The withdrawn problem
    // had 9 and would lead all three lists.
    EXPECT_EQ(column(ranking("0"), "title"), Json::array({"sunday", "monday", "today"}));
    EXPECT_EQ(column(ranking("1"), "title"), Json::array({"monday", "today", "sunday"}));
    EXPECT_EQ(column(ranking("2"), "title"), Json::array({"today", "sunday"}));
    // The figure shown is that of the period: 1 for `sunday`, not its 5 of all time.
    EXPECT_EQ(column(ranking("2"), "good_count"), (Json{2, 1}));
}

TEST_F(ServerProblems, CommentsComeOldestFirstWithoutHiddenOrWithdrawnOnes) {
    const std::string id = post(alice);
    for (const char* text : {"a", "b", "c", "d"}) {
        newer("UserProblemComment/InsertUserProblemCommentList",
              {{"generate_id", bob}, {"problem_id", id}, {"comment", text}});
    }
    newer("UserProblemComment/UpDateUserProblemCommentChangeActive", {{"id", "3"}, {"generate_id", bob}});

    // The comments have the ids 1 to 4. `c` is withdrawn, `ng_ids` hides `b`, and the unknown 77
    // does no harm.
    const Json shown = newer("UserProblemComment/GetUserProblemListRemoveNGComment",
                             {{"problem_id", id}, {"ng_ids", "2,77"}})["userProblemCommentList"];
    EXPECT_EQ(column(shown, "comment"), Json::array({"a", "d"}));
    EXPECT_EQ(shown[0]["insert_datetime"], "2026-01-07T09:00:00");
    // Withdrawing lowers the count from 4 to 3. Hiding is the reader's own choice and leaves it
    // alone.
    EXPECT_EQ(own()[0]["comment_count"], 3);
}

TEST_F(ServerProblems, OnlyTheCommenterAndThePosterMayWithdrawAComment) {
    const std::string id = post(alice);
    const auto comment = [&](const std::string& by) {
        return newer("UserProblemComment/InsertUserProblemCommentList",
                     {{"generate_id", by}, {"problem_id", id}, {"comment", "!"}})["userProblemCommentList"][0]["id"]
            .dump();
    };
    const std::string bobs = comment(bob);
    const std::string alices = comment(alice);
    // This local `fans` hides the member of that name, but `fan` goes on using the member.
    const std::string fans = comment(fan(0));
    const std::string operation = "UserProblemComment/UpDateUserProblemCommentChangeActive";
    const std::string withdrawal = "/api/" + operation;

    // A stranger who runs through every id removes only their own.
    for (int each = 1; each <= 5; ++each) {
        const Pairs form{{"id", std::to_string(each)}, {"generate_id", fan(0)}};
        if (std::to_string(each) == fans) {
            newer(operation, form);
        } else {
            EXPECT_THAT(refusal(withdrawal, form), testing::AnyOf(HasSubstr("another user"), HasSubstr("no such")));
        }
    }
    EXPECT_THAT(refusal(withdrawal, {{"id", alices}}), HasSubstr("generate_id is missing"));
    // Alice may remove bob's comment because the problem is hers. With the stranger's gone already
    // and her own removed next, the count falls from 3 to 0.
    newer(operation, {{"id", bobs}, {"generate_id", alice}});
    newer(operation, {{"id", alices}, {"generate_id", alice}});
    EXPECT_EQ(own()[0]["comment_count"], 0);
}

TEST_F(ServerProblems, AReportIsNotedAndABanStopsPosting) {
    const std::string id = post(bob);
    newer("UserProblemComment/InsertUserProblemCommentList",
          {{"generate_id", bob}, {"problem_id", id}, {"comment", "x"}});
    newer("UserProblemNGUserHistory/InsertUserProblemNGUserHistory",
          {{"generate_id", alice}, {"ng_generate_id", bob}, {"problem_id", id}});
    // Bob's comment above is the first in this database, hence id 1.
    newer("UserProblemNGCommentHistory/InsertUserProblemNGCommentHistory",
          {{"generate_id", alice}, {"comment_id", "1"}});
    const Json reports = newer("UserProblemNGUserHistory/GetUserProblemNGUserHstList", {{"generate_id", alice}});
    EXPECT_EQ(column(reports["userProblemNGUserHistoryList"], "ng_generate_id"), Json{bob});

    // Only an active ban counts: bob's row has 1, alice's has 0 and must not be reported to her.
    server->query("INSERT INTO bans (generate_id, active) VALUES (?, 1), (?, 0)", {bob, alice});
    const auto bans = [&](const std::string& user) {
        return newer("UserProblemNGUser/GetUserProblemNGUserList", {{"generate_id", user}})["userProblemNGUserList"]
            .size();
    };
    EXPECT_EQ(bans(bob), 1);
    EXPECT_EQ(bans(alice), 0);
    // Bob could post and comment at the start of the test; the ban closes both ways.
    refusal("/api/UserProblem/InsertUserProblemList", problemBy(bob));
    refusal("/api/UserProblemComment/InsertUserProblemCommentList",
            {{"generate_id", bob}, {"problem_id", id}, {"comment", "x"}});
}

TEST_F(ServerProblems, ACommentListHoldsTheNewest102OldestFirst) {
    const std::string problem = post(bob);
    server->execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO comments (generate_id, problem_id, comment) SELECT 'a', " +
        problem + ", 'comment ' || i FROM n");
    // The highest id belongs to `comment 3000`. With it hidden, the list must still hold 102, from
    // 2898 to 2999, so hiding comes before the cut. Both requests have to honour `ng_ids`.
    const std::string hidden = server->query("SELECT max(id) AS id FROM comments")[0]["id"].dump();
    for (const std::string& operation :
         std::array<std::string, 2>{"GetUserProblemCommentListMatchProblemID", "GetUserProblemListRemoveNGComment"}) {
        const Json list = newer("UserProblemComment/" + operation,
                                {{"problem_id", problem}, {"ng_ids", hidden}})["userProblemCommentList"];
        ASSERT_EQ(list.size(), 102) << operation;
        EXPECT_EQ(list.front()["comment"], "comment 2898") << operation;
        EXPECT_EQ(list.back()["comment"], "comment 2999") << operation;
    }
}

TEST_F(ServerProblems, AReportNamesOnlyWhatItsSenderCanSee) {
    const std::string published = post(bob);
    const auto commentOn = [&](const std::string& problem) {
        return newer(
                   "UserProblemComment/InsertUserProblemCommentList",
                   {{"generate_id", bob}, {"problem_id", problem}, {"comment", "x"}})["userProblemCommentList"][0]["id"]
            .dump();
    };
    const std::string kept = commentOn(published);
    const std::string withdrawn = commentOn(published);
    newer("UserProblemComment/UpDateUserProblemCommentChangeActive", {{"id", withdrawn}, {"generate_id", bob}});
    // Turns the problem into a draft behind the server's back, with its two comments already made.
    // `bobsDraft` below is the same id under a name that fits its new state.
    server->execute("UPDATE problems SET active = 2 WHERE id = " + published);
    const std::string& bobsDraft = published;
    const std::string alicesDraft =
        problems("InsertUserProblemListActive", with(problemBy(alice, "draft"), {{"active", "2"}}))[0]["id"].dump();

    const std::string poster = "/api/UserProblemNGUserHistory/InsertUserProblemNGUserHistory";
    const std::string comment = "/api/UserProblemNGCommentHistory/InsertUserProblemNGCommentHistory";
    // All of these come from alice. Bob's draft is answered like a problem that does not exist, so
    // the reply does not reveal it. Her own draft she can see, but bob is not its poster.
    const struct {
        const std::string& path;
        Pairs form;
        const char* reason;
    } refused[] = {
        {poster, {{"ng_generate_id", bob}, {"problem_id", "999"}}, "no such problem"},
        {poster, {{"ng_generate_id", bob}, {"problem_id", bobsDraft}}, "no such problem"},
        {poster, {{"ng_generate_id", bob}, {"problem_id", alicesDraft}}, "not the poster"},
        {comment, {{"comment_id", "999"}}, "no such comment"},
        {comment, {{"comment_id", withdrawn}}, "no such comment"},
    };
    for (const auto& [path, form, reason] : refused) {
        EXPECT_THAT(refusal(path, with(form, {{"generate_id", alice}})), HasSubstr(reason)) << form.begin()->second;
    }
    // The comments that a draft kept from when it was published are as open as any.
    newer(comment.substr(5), {{"generate_id", alice}, {"comment_id", kept}});
    newer(poster.substr(5), {{"generate_id", alice}, {"ng_generate_id", alice}, {"problem_id", alicesDraft}});
    // Only the two accepted reports are stored; the five refused before them left no row.
    EXPECT_EQ(
        server->query("SELECT * FROM poster_reports").size() + server->query("SELECT * FROM comment_reports").size(),
        2);
}

TEST_F(ServerProblems, APlayersNoticesAreReceivedTogether) {
    // The numbered parameters let one value serve twice: `?1` is bob with two notices, `?2` is
    // alice with one.
    server->query("INSERT INTO notices (generate_id, message) VALUES (?2, 'other'), (?1, 'first'), (?1, 'second')",
                  {bob, alice});
    // The first round finds both notices and marks them as received, so the second finds none.
    for (const Json& waiting : {Json::array({"first", "second"}), Json::array()}) {
        const Json reply = newer("NGUserMessage/GetNGUserMessageList", {{"generate_id", bob}});
        EXPECT_EQ(column(reply["ngUserMessageList"], "message"), waiting);
        newer("NGUserMessage/UpDateNGUserMessageList", {{"generate_id", bob}});
    }
    // Bob's receipt must not touch alice's notice, which is still waiting.
    EXPECT_EQ(column(server->query("SELECT message FROM notices WHERE receive = 0"), "message"), Json{"other"});
}

}  // namespace

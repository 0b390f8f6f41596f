/*
 * Checks over real HTTP that a write naming a player needs the secret handed out at their
 * registration, and that drafts stay hidden from others. The fixture registers two players and
 * gives one of them rows that could be lost or leaked. Its two lists of requests are sent with
 * missing, forged and right secrets, and a refusal must leave all tables as they were. Other tests
 * walk the server's own route table, less a few named paths, so a newly added route is tried as
 * well. The last two follow how a login does or does not hand out a secret.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "localserver/services/services.h"
#include "tests/localserver/server_fixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// One request that acts as the player in its sender field, and the fields it needs besides.
struct Write {
    // The full path with its layer, as httpPost and refusal take it. The helpers older and newer
    // add that prefix themselves.
    std::string path;
    // Laid over the fields of `naming`, so these win. Where an operation uses string01 for a text
    // of its own, that text replaces the id there, and the other three fields still name the
    // player.
    Pairs fields;
};

/// A player with a problem, a draft, a comment, rows in both rankings, a login and an install, and a stranger who has
/// read their id in the lists.
class ServerSecrets : public ServerFixture {
protected:
    // The members declared below are set before this body runs, so the victim, the problem and the
    // draft exist by now. The helpers older and newer add the victim's secret, which registerUser
    // has kept.
    ServerSecrets() {
        older("user/login", {{"generateId", victim}, {"appVer", "2"}});
        // Under the id that `naming` puts in device_id.
        httpPost(server->port(), "/QBReward/rest/user/insert_install_info",
                 {{"device_id", victim}, {"package_name", "com.quillbrook.marrowgate"}, {"referrer_string", "-1"}});
        older("ranking/replaceRanking", {{"generate_id", victim}, {"user_name", "victim"}, {"total", "90"}});
        newer("Ranking/InsertRankingList",
              {{"generate_id", victim}, {"userName", "victim"}, {"one", "4"}, {"three", "2"}, {"five", "1"}});
        newer("UserProblemComment/InsertUserProblemCommentList",
              {{"generate_id", victim}, {"problem_id", problem}, {"comment", "mine"}});
        // The comment just posted has the highest id, as nobody else writes to this server. The
        // dump of a number is its bare digits, which is what a form field takes.
        comment = server->query("SELECT max(id) AS id FROM comments")[0]["id"].dump();
    }

    /// The victim in every field that can name a sender, as a stranger would send it.
    Pairs naming(const std::string& user) const {
        // All four go out together, so one form serves an operation whichever of these fields it
        // reads.
        return {{"generate_id", user}, {"generateId", user}, {"device_id", user}, {"string01", user}};
    }

    /// Every operation that acts as the player it names. The withdrawals and the account's deletion come last, so
    /// that each of the others has something to act on.
    std::vector<Write> writes() const {
        const Pairs problemFields = with(problemBy(victim, "edited"), {{"id", problem}, {"active", "2"}});
        // Tests that merge all of these into one form keep the last value of a repeated name, so
        // the order decides that too: int01 is 1 for insertCommonHistory but ends as 7 from
        // updateInt01.
        std::vector<Write> all{
            {"/Marrowgate/user/updateUserName", {{"userName", "renamed"}}},
            {"/Marrowgate/user/updateCountryCode", {{"countryCode", "us"}}},
            {"/Marrowgate/history/insertCommonHistory", {{"type", "3"}, {"int01", "1"}}},
            {"/Marrowgate/history/updateUserDailyHistory", {}},
            {"/Marrowgate/kifu/insertKifu", {{"kifu", "7776FU"}, {"string01", ""}}},
            {"/Marrowgate/ranking/replaceRanking", {{"total", "0"}, {"user_name", "renamed"}}},
            {"/Marrowgate/ranking/updateRankingName", {{"userName", "renamed"}}},
            {"/Marrowgate/ranking/updateScore", {{"score", "0"}}},
            {"/Marrowgate/ranking/updateTotal", {{"total", "0"}}},
            {"/Marrowgate/minigamedata/replaceMiniGameData", {{"grade", "1"}, {"string01", "victim"}}},
            {"/Marrowgate/minigamedata/replaceMiniGameDataUserId", {{"grade", "2"}, {"string01", "victim"}}},
            {"/Marrowgate/minigamedata/updateName", {{"string01", "renamed"}}},
            {"/Marrowgate/minigamedata/updateGreeting", {{"string02", "hi"}}},
            {"/Marrowgate/minigamedata/updateIcon", {{"icon", "3"}}},
            {"/Marrowgate/present/requestPresentItem", {{"present_id", "1"}}},
            {"/api/GameHistory/InsertVideo", {{"type_id", "1"}}},
            {"/api/InstallReferrer/Register", {{"click", "1"}}},
            {"/api/Ranking/InsertRankingList", {{"userName", "renamed"}, {"one", "0"}, {"three", "0"}, {"five", "0"}}},
            {"/api/Ranking/UpDateRankingNameList", {{"userName", "renamed"}}},
            {"/api/UserProblem/InsertUserProblemList", problemBy(victim, "new")},
            {"/api/UserProblem/InsertUserProblemListActive", with(problemBy(victim, "draft"), {{"active", "2"}})},
            {"/api/UserProblem/UpDateUserProblemList", problemFields},
            {"/api/UserProblem/UpDateUserProblemListActive", problemFields},
            {"/api/UserProblem/UpDateUserProblemAddResult", {{"id", problem}, {"win_count", "1"}}},
            {"/api/UserProblem/UpDateUserProblemAddGood", {{"id", problem}, {"good_count", "1"}}},
            {"/api/UserProblem/UpDateUserProblemNameList", {{"userName", "renamed"}}},
            {"/api/UserProblemPlayStatus/InsertUserProblemPlayStatusList", {{"problem_id", problem}}},
            {"/api/UserProblemComment/InsertUserProblemCommentList", {{"problem_id", problem}, {"comment", "x"}}},
            // Only its poster may play, like and comment on a draft.
            {"/api/UserProblem/UpDateUserProblemAddResult", {{"id", draft}, {"win_count", "0"}}},
            {"/api/UserProblem/UpDateUserProblemAddGood", {{"id", draft}, {"good_count", "1"}}},
            {"/api/UserProblemPlayStatus/InsertUserProblemPlayStatusList", {{"problem_id", draft}}},
            {"/api/UserProblemComment/InsertUserProblemCommentList", {{"problem_id", draft}, {"comment", "note"}}},
            {"/api/UserProblemNGUserHistory/InsertUserProblemNGUserHistory",
             {{"ng_generate_id", victim}, {"problem_id", problem}}},
            {"/api/UserProblemNGCommentHistory/InsertUserProblemNGCommentHistory", {{"comment_id", comment}}},
            {"/api/NGUserMessage/UpDateNGUserMessageList", {}},
            {"/api/UserProblemComment/UpDateUserProblemCommentChangeActive", {{"id", comment}}},
            {"/api/UserProblem/UpDateUserProblemChangeActive", {{"id", problem}}},
            {"/Marrowgate/user/updateInt01", {{"int01", "7"}}},
            {"/Marrowgate/user/updateInt10", {{"int10", "7"}}},
            {"/api/Account/RequestAccountDelete", {}},
        };
        return all;
    }

    /// Operations that anyone may send, but that answer or note more for the player they name than for others.
    std::vector<Write> answeringThePlayer() const {
        // Kept apart from writes() because a missing secret is no error here: the sender then gets
        // the answer that anyone would.
        return {
            {"/Marrowgate/user/login", {{"appVer", "3"}}},
            {"/api/UserProblem/GetUserProblemListMatchGenerateID", {}},
            {"/api/UserProblem/UpDateUserProblemAddComment", {{"id", draft}}},
        };
    }

    // Members are set in the order of their declaration. The problem and the draft are posted with
    // this id and its secret, so this line has to stay above them.
    const std::string victim = registerUser();
    const std::string stranger = registerUser();
    const std::string problem = post(victim);
    // No other data of these tests holds the title "unposted", so finding that word in a reply
    // means that the draft was shown.
    const std::string draft = newer("UserProblem/InsertUserProblemListActive",
                                    with(problemBy(victim, "unposted"), {{"active", "2"}}))["userProblemList"][0]["id"]
                                  .dump();
    // Filled in the constructor's body, once the comment is posted, and so empty until then.
    std::string comment;
};

// The refusals come first, because the round that succeeds ends by deleting the account.
TEST_F(ServerSecrets, EveryWriteThatNamesAPlayerNeedsTheirSecret) {
    std::string wrong = secrets[victim];
    // Changes the last character to one that surely differs: "a" becomes "0", and "0" becomes "1".
    // The length stays the same.
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    // A field left out and a field left empty have to count alike.
    const std::vector<Pairs> missing{{}, {{"secret", ""}}};
    // One character off, the valid secret of another player, and the right secret with one
    // character too many. The last would pass if only the leading characters were compared.
    const std::vector<Pairs> forged{
        {{"secret", wrong}}, {{"secret", secrets[stranger]}}, {{"secret", secrets[victim] + "0"}}};
    const auto refused = [&](const Write& write, const Pairs& secret) {
        // AsIs matters for the form without a secret, to which the fixture would otherwise add the
        // right one. Each refusal is also expected to change no table, so the next request meets
        // the same data.
        return refusal(write.path, with(with(naming(victim), write.fields), secret), Sent::AsIs);
    };
    for (const Write& write : writes()) {
        for (const Pairs& secret : missing) {
            EXPECT_THAT(refused(write, secret), HasSubstr("secret is missing")) << write.path;
        }
        for (const Pairs& secret : forged) {
            EXPECT_THAT(refused(write, secret), HasSubstr("secret is not that of the user")) << write.path;
        }
    }
    // These answer a request without a secret as anyone's, but take no forged one.
    for (const Write& read : answeringThePlayer()) {
        for (const Pairs& secret : forged) {
            EXPECT_THAT(refused(read, secret), HasSubstr("secret is not that of the user")) << read.path;
        }
    }

    // The player themself may do every one of them.
    for (const Write& write : writes()) {
        const Response response = httpPost(server->port(), write.path,
                                           with(with(naming(victim), write.fields), {{"secret", secrets[victim]}}));
        EXPECT_EQ(response.status, 200) << write.path << ": " << response.body;
        // This layer can report a failure with status 200 and a text in "error", so the status
        // alone would not show it.
        if (write.path.starts_with("/api/")) {
            EXPECT_EQ(Json::parse(response.body)["error"], "") << write.path;
        }
    }
    // The last write deletes the account, so a count of 0 shows that it took effect and did not
    // just answer 200.
    EXPECT_EQ(server->query("SELECT count(*) AS left FROM users WHERE generate_id = ?", {victim}),
              R"([{"left":0}])"_json);
}

// Sends the victim's ids without any secret to the routes, and expects that no row changes and
// that the draft's title is in no reply.
TEST_F(ServerSecrets, NoOtherOperationChangesAnythingOrShowsADraftForAStrangerWhoKnowsTheIds) {
    // These make a player or a profile, or name none.
    const std::set<std::string> namingNoPlayer{"/Marrowgate/user/register",
                                               "/api/User/Register",
                                               "/Marrowgate/history/addStageHistoryPlay",
                                               "/Marrowgate/history/updateStageHistoryContinue",
                                               "/Marrowgate/loadShogiHistoryCommon/insertWinRate",
                                               "/collect"};
    Pairs everything = naming(victim);
    // One form with the fields of every write, so that a route is not spared the test merely
    // because a field it reads is lacking.
    for (const Write& write : writes()) everything = with(everything, write.fields);
    // The victim last logged in with appVer 2, so a login noted from this form would show as a
    // changed row.
    everything = with(everything, {{"tblName", "tbl_win_rate_1"}, {"stageNumber", "1"}, {"appVer", "9"}});

    for (const std::string& target : {problem, draft}) {
        for (const auto& [path, route] : Backend::allRoutes(folder).byPath) {
            if (namingNoPlayer.contains(path)) continue;
            // Taken anew for each route, so that a failure names the route that caused the change.
            const Json before = allRows();
            const Response response =
                route.method == Backend::Method::Get
                    ? httpGet(server->port(), path)
                    : httpPost(server->port(), path, with(everything, {{"id", target}, {"problem_id", target}}));
            EXPECT_EQ(Json::diff(before, allRows()), Json::array()) << path;
            EXPECT_THAT(response.body, Not(HasSubstr("unposted"))) << path;
        }
    }
}

TEST_F(ServerSecrets, AStrangerAsThemselvesNeitherSeesNorTouchesADraft) {
    // Gathers whatever hangs on the draft: its own row, and its comments, likes and plays.
    const auto draftsRows = [this] {
        Json rows;
        for (const char* table : {"problems", "comments", "goods", "problem_plays"}) {
            // The problem's own table is searched by id, the other three by problem_id. The
            // draft's id is kept as text for the forms, so it is turned back into a number for the
            // query.
            rows[table] = server->query(std::string("SELECT * FROM ") + table + " WHERE " +
                                            (table == std::string("problems") ? "id" : "problem_id") + " = ?",
                                        {std::stoi(draft)});
        }
        return rows;
    };
    Pairs everything = with(naming(stranger), {{"secret", secrets[stranger]}});
    for (const Write& write : writes()) everything = with(everything, write.fields);
    // Added last so that these values win. The writes would otherwise leave the posted problem in
    // id and problem_id, and 3 in type.
    everything = with(everything, {{"id", draft}, {"problem_id", draft}, {"page", "0"}, {"type", "0"}});

    // Only the draft's rows are compared, as a player may rightly change rows of their own. The
    // one comparison after the loop covers all routes, so a failure there does not name the route.
    const Json before = draftsRows();
    for (const auto& [path, route] : Backend::allRoutes(folder).byPath) {
        // It would leave the stranger unable to try the rest.
        if (path == "/api/Account/RequestAccountDelete") continue;
        const Response response = route.method == Backend::Method::Get ? httpGet(server->port(), path)
                                                                       : httpPost(server->port(), path, everything);
        EXPECT_THAT(response.body, Not(HasSubstr("unposted"))) << path;
    }
    EXPECT_EQ(Json::diff(before, draftsRows()), Json::array());
}

TEST_F(ServerSecrets, OnlyThePlayersOwnGameHasItsLoginNotedAndSeesTheirDraft) {
    const auto noted = [this] {
        return server->query("SELECT app_ver, login_datetime FROM users WHERE generate_id = ?", {victim})[0];
    };
    const Json before = noted();
    // 25 hours after the time that the fixture sets, so a noted login differs from the
    // constructor's in its time as well as in its version.
    setTime("2026-01-08T10:00:00");
    const Pairs login{{"generateId", victim}, {"appVer", "3"}};
    // An empty secret still counts as present in the form, which keeps the fixture from adding the
    // real one. The login is answered all the same, but the row must stay as it was.
    EXPECT_EQ(older("user/login", with(login, {{"secret", ""}}))["generateId"], victim);
    EXPECT_EQ(noted(), before);
    older("user/login", login);
    EXPECT_EQ(noted(), R"({"app_ver": "3", "login_datetime": "2026-01-08T10:00:00"})"_json);

    // An empty `secret` argument lets the fixture sign the request as the player, while one with
    // an empty text holds the secret back.
    const auto titles = [this](const Pairs& secret) {
        return column(newer("UserProblem/GetUserProblemListMatchGenerateID", with({{"generate_id", victim}}, secret))
                          .at("userProblemList"),
                      "title");
    };
    // Without the secret the list has the posted problem alone; with it, the draft follows. Json
    // in braces makes an array of one element here.
    EXPECT_EQ(titles({{"secret", ""}}), Json{"title"});
    EXPECT_EQ(titles({}), Json::array({"title", "unposted"}));
    const std::string confirmation = "/api/UserProblem/UpDateUserProblemAddComment";
    // The form names no sender, so no secret is added, and the draft is reported as if it did not
    // exist.
    EXPECT_THAT(refusal(confirmation, {{"id", draft}}), HasSubstr("no such problem"));
    EXPECT_EQ(newer("UserProblem/UpDateUserProblemAddComment", {{"id", draft}, {"generate_id", victim}})
                  .at("userProblemList")[0]["title"],
              "unposted");
}

// The secret goes out with every request, so a route that merely echoes its fields would be caught
// as well.
TEST_F(ServerSecrets, NoReplyButTheRegistrationCarriesTheSecret) {
    const std::string secret = secrets[victim];
    // Read straight from the table, to check that no reply gives away the digest either.
    const std::string digest =
        server->query("SELECT secret_digest FROM users WHERE generate_id = ?", {victim})[0]["secret_digest"];
    Pairs everything = with(naming(victim), {{"secret", secret}, {"id", problem}, {"problem_id", problem}});
    for (const Write& write : writes()) everything = with(everything, write.fields);

    for (const auto& [path, route] : Backend::allRoutes(folder).byPath) {
        // Any later request would be refused for want of the player.
        if (path == "/api/Account/RequestAccountDelete") continue;
        const Response response = route.method == Backend::Method::Get ? httpGet(server->port(), path)
                                                                       : httpPost(server->port(), path, everything);
        EXPECT_THAT(response.body, Not(HasSubstr(secret))) << path;
        EXPECT_THAT(response.body, Not(HasSubstr(digest))) << path;
        // A registration makes a player of its own, whose reply is the one that carries theirs.
        if (path != "/Marrowgate/user/register") {
            // Looks for the member name with its quotes, so an error text that only mentions a
            // secret does not count.
            EXPECT_THAT(response.body, Not(HasSubstr("\"secret\""))) << path;
        }
    }
    // Checked after the routes have received the secret, so one that stored its raw fields would
    // show here.
    EXPECT_THAT(allRows().dump(), Not(HasSubstr(secret)));
}

TEST_F(ServerSecrets, NoLoginRenewsASecretGivenAtRegistration) {
    // Registered through older and not registerUser, so the fixture does not know this secret and
    // the logins below go out without one.
    const Json registered = older("user/register", {{"countryCode", "jp"}, {"appVer", "1"}, {"model", "Pixel 8"}});
    const std::string id = registered["generateId"];
    // Even the very model given at registration earns no second secret.
    for (const Pairs& model : {Pairs{}, Pairs{{"model", "Pixel 8"}}}) {
        EXPECT_FALSE(older("user/login", with({{"generateId", id}, {"appVer", "2"}}, model)).contains("secret"));
    }
    // The secret has to be written out here. That the rename works shows that the logins have not
    // replaced it.
    const Pairs rename{{"generateId", id}, {"userName", "mine"}, {"secret", registered["secret"]}};
    EXPECT_EQ(older("user/updateUserName", rename)["userName"], "mine");
}

// Builds a database as it was before secrets, then follows one player from having none to having
// one that is settled.
TEST_F(ServerSecrets, APlayerFromBeforeSecretsGetsOneFromALoginOnTheDeviceTheyRegisteredOn) {
    const auto file = folder / "earlier.db";
    // A second database, which has none of the players that the constructor made.
    openOn(file);
    const std::string earlier =
        older("user/register", {{"countryCode", "jp"}, {"appVer", "1"}, {"model", "Pixel 8"}})["generateId"];
    // Registered without a model, to check below that two absent models do not count as the same
    // device.
    const std::string modelless = older("user/register", {{"countryCode", "jp"}, {"appVer", "1"}})["generateId"];
    // Belongs to a third player, and is posted while the secrets of this database still exist.
    const std::string id = post(registerUser());
    // Without these columns the table knows no secrets. Opening the file again then has to cope
    // with players who have none.
    server->execute("ALTER TABLE users DROP COLUMN secret_digest; ALTER TABLE users DROP COLUMN secret_proven");
    openOn(file);

    const std::string withdrawal = "/api/UserProblem/UpDateUserProblemChangeActive";
    EXPECT_THAT(refusal("/Marrowgate/user/updateUserName", {{"generateId", earlier}, {"userName", "x"}}),
                HasSubstr("has no secret yet"));
    const auto login = [&](const Pairs& more) {
        return older("user/login", with({{"generateId", earlier}, {"appVer", "2"}}, more));
    };
    // No model, a wrong one and an empty one: none of them may obtain a secret, for either player.
    for (const Pairs& stranger : {Pairs{}, Pairs{{"model", "Pixel 7"}}, Pairs{{"model", ""}}}) {
        EXPECT_FALSE(login(stranger).contains("secret"));
        EXPECT_FALSE(
            older("user/login", with({{"generateId", modelless}, {"appVer", "2"}}, stranger)).contains("secret"));
    }

    // The answer to the first login from the player's phone is lost; the next one is given a new secret.
    const std::string lost = login({{"model", "Pixel 8"}})["secret"];
    const std::string kept = login({{"model", "Pixel 8"}})["secret"];
    EXPECT_NE(lost, kept);
    const Pairs rename{{"generateId", earlier}, {"userName", "mine"}};
    // The second login has made the first secret void. The text of the refusal is not compared,
    // but refusal itself expects a failure and unchanged tables.
    refusal("/Marrowgate/user/updateUserName", with(rename, {{"secret", lost}}), Sent::AsIs);
    // This is the first request to bring the new secret, which settles it.
    EXPECT_EQ(older("user/updateUserName", with(rename, {{"secret", kept}}))["userName"], "mine");

    // Once a request has brought it, not even a login from that phone is given another.
    EXPECT_FALSE(login({{"model", "Pixel 8"}, {"secret", kept}}).contains("secret"));
    EXPECT_FALSE(login({{"model", "Pixel 8"}}).contains("secret"));
    // The secret is accepted here, and the request fails for another reason: the problem is
    // someone else's. A valid secret covers its own player's things only.
    EXPECT_THAT(refusal(withdrawal, {{"id", id}, {"generate_id", earlier}, {"secret", kept}}, Sent::AsIs),
                HasSubstr("another user"));
}

}  // namespace

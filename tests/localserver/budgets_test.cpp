/*
 * Checks how many rows and accounts one address may add before the server answers 429, and that
 * other addresses are not affected. The fixture starts a server with small budgets and a clock
 * that the test holds, then sends signed forms from a chosen address. What counts as spending is
 * shown by using up a budget exactly and seeing the next request refused with no row changed. The
 * last test drives `PeerBudget` alone, with times passed in, to check how budgets come back and
 * how idle peers are dropped.
 */
#include <gmock/gmock.h>

#include "localserver/core/peer_budget.h"
#include "tests/localserver/server_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Two loopback addresses, so that one machine can call as two peers.
constexpr const char* Greedy = "127.0.0.2";
constexpr const char* Neighbour = "127.0.0.3";

/// A server whose addresses may each store 3 times and make 2 accounts.
class ServerBudgets : public ServerFixture {
protected:
    ServerBudgets() {
        // Replaces the server held by the fixture. The clock reads `now` anew at each call, and no
        // test here moves it, so nothing spent comes back in the middle of a test.
        server.emplace(LocalServer::Options{.databaseFile = folder / "budgets.db",
                                            .assetsFolder = folder,
                                            .clock = [this] { return now.load(); },
                                            .budgets = Backend::Budgets{{{3, 1h}}, {{2, 1h}}}});
    }

    Response send(const std::string& path, const Pairs& form, const std::string& from = Greedy) {
        // The address goes to the client call and not into the form, so the server has to tell the
        // peers apart by their connection.
        return httpPost(server->port(), path, signedForm(form), from);
    }

    /// Expects a refusal for the budget that stores nothing, and gives its reason.
    std::string overBudget(const std::string& path, const Pairs& form, const std::string& from = Greedy) {
        // Taken before the request, so that the comparison covers whatever a refused request might
        // have left behind.
        const Json before = allRows();
        const Response response = send(path, form, from);
        EXPECT_EQ(response.status, 429) << path << ": " << response.body;
        EXPECT_EQ(Json::diff(before, allRows()), Json::array()) << path;
        return response.body;
    }

    // A count gives one row even for an empty table, so the first row is there to read.
    int rows(const std::string& table) { return server->query("SELECT count(*) AS n FROM " + table)[0]["n"]; }
};

// These forms name no sender, so they can be stored without first making an account, which has a
// budget of its own.
const Pairs Record{{"generate_id", ""}, {"kifu", "7776FU"}, {"count", "1"}, {"app_ver", "1"}};
const Pairs Event{{"type", "2"}, {"string01", ""}, {"string03", "feedback"}, {"int30", "1"}};
const Pairs Account{{"countryCode", "jp"}, {"userName", ""}, {"appVer", "1"}, {"model", "phone"}};
const Pairs Profile{{"language", "ja"}, {"appVer", "1"}, {"model", "phone"}};

TEST_F(ServerBudgets, AnAddressPastItsWritesStoresNothingMoreWhileOthersStillDo) {
    const struct {
        const char* path;
        const Pairs& form;
        const char* table;
    } writes[] = {
        {"/Marrowgate/kifu/insertKifu", Record, "game_records"},
        {"/Marrowgate/history/insertCommonHistory", Event, "history"},
        {"/Marrowgate/kifu/insertKifu", Record, "game_records"},
    };
    // Three writes over two operations use up the three together: the budget belongs to the
    // address and not to the operation or table.
    for (const auto& write : writes) EXPECT_EQ(send(write.path, write.form).status, 200) << write.path;
    for (const auto& write : writes) {
        EXPECT_THAT(overBudget(write.path, write.form),
                    HasSubstr("too many writes from one address: at most 3 in an hour"));
    }
    // The newer layer's own refusals come in its `error`; this one is the server's, as on the older layer.
    const std::string poster = registerUser();
    // The reason is not needed here; the call itself checks the status and the rows.
    overBudget("/api/UserProblem/InsertUserProblemList", problemBy(poster));

    EXPECT_EQ(send("/Marrowgate/kifu/insertKifu", Record, Neighbour).status, 200);
    // Two from the first address and one from the neighbour.
    EXPECT_EQ(rows("game_records"), 3);
    EXPECT_EQ(rows("history"), 1);
    // Reads change nothing, so they are answered as before.
    EXPECT_EQ(send("/Marrowgate/main/loadServerTime", {{"a", "a"}}).status, 200);
    EXPECT_EQ(send("/api/UserProblemComment/GetUserProblemCommentListMatchProblemID", {{"problem_id", "1"}}).status,
              200);
}

TEST_F(ServerBudgets, OnlyARequestThatAddsRowsSpendsAWrite) {
    const std::string player = registerUser();
    const std::string problem = post(player);
    const Pairs good{{"id", problem}, {"generate_id", player}, {"good_count", "1"}};
    // The first good adds a row and so spends the first of three writes.
    EXPECT_EQ(send("/api/UserProblem/UpDateUserProblemAddGood", good).status, 200);
    // A second good counts nothing, a rename or a login changes a row that is there, and a refused write undoes what it
    // did: none spends.
    for (int again = 0; again < 5; ++again) {
        EXPECT_EQ(send("/api/UserProblem/UpDateUserProblemAddGood", good).status, 200);
        EXPECT_EQ(send("/Marrowgate/user/updateUserName", {{"generateId", player}, {"userName", "again"}}).status, 200);
        EXPECT_EQ(send("/Marrowgate/user/login", {{"generateId", player}, {"appVer", "2"}}).status, 200);
        // The status must be 400 and not 429: the count of 5000 is out of bounds, and a write is
        // still left to spend.
        EXPECT_EQ(send("/Marrowgate/kifu/insertKifu", with(Record, {{"count", "5000"}})).status, 400);
    }
    // These two records are the second and third write. Had anything in the loop spent one, the
    // second of them at the latest would be refused.
    EXPECT_EQ(send("/Marrowgate/kifu/insertKifu", Record).status, 200);
    EXPECT_EQ(send("/Marrowgate/kifu/insertKifu", Record).status, 200);
    overBudget("/Marrowgate/kifu/insertKifu", Record);
}

TEST_F(ServerBudgets, ARowAddedToATableWithoutRowidsSpendsAWriteAsAnyOther) {
    // A win rate is kept by its table and stage alone: the first play of a stage adds its row, a later one counts
    // there.
    const auto play = [](const char* stage) {
        return Pairs{{"tblName", "tbl_win_rate_1"}, {"stageNumber", stage}, {"lose", "0"}};
    };
    EXPECT_EQ(send("/Marrowgate/loadShogiHistoryCommon/insertWinRate", play("1")).status, 200);
    // Five more plays of stage 1 change its row without adding one, so two writes are left for
    // stages 2 and 3, and stage 4 is the fourth.
    for (int again = 0; again < 5; ++again) {
        EXPECT_EQ(send("/Marrowgate/loadShogiHistoryCommon/insertWinRate", play("1")).status, 200);
    }
    EXPECT_EQ(send("/Marrowgate/loadShogiHistoryCommon/insertWinRate", play("2")).status, 200);
    EXPECT_EQ(send("/Marrowgate/loadShogiHistoryCommon/insertWinRate", play("3")).status, 200);
    EXPECT_THAT(overBudget("/Marrowgate/loadShogiHistoryCommon/insertWinRate", play("4")),
                HasSubstr("too many writes from one address"));
    // Stage 1 has 1 + 5 plays, the next two have one each, and the refused stage 4 left no row.
    EXPECT_EQ(server->query("SELECT plays FROM win_rates ORDER BY stage"), Json::parse(R"([{"plays": 6}, {"plays": 1},
                                                                                          {"plays": 1}])"));
}

TEST_F(ServerBudgets, AccountsHaveABudgetOfTheirOwnAcrossBothUserServices) {
    // One account through each service makes two, after which both refuse: they draw on the same
    // budget although they fill different tables.
    EXPECT_EQ(send("/Marrowgate/user/register", Account).status, 200);
    EXPECT_EQ(send("/api/User/Register", Profile).status, 200);
    EXPECT_THAT(overBudget("/Marrowgate/user/register", Account),
                HasSubstr("too many accounts from one address: at most 2 in an hour"));
    overBudget("/api/User/Register", Profile);
    EXPECT_EQ(rows("users") + rows("profiles"), 2);

    EXPECT_EQ(send("/Marrowgate/kifu/insertKifu", Record).status, 200) << "making accounts spends no writes";
    EXPECT_EQ(send("/Marrowgate/user/register", Account, Neighbour).status, 200);
}

TEST_F(ServerBudgets, TheGamesOwnServerHasNone) {
    // The budgets are left out altogether here, which means no limit, where the fixture above gave
    // small ones.
    server.emplace(
        LocalServer::Options{.assetsFolder = folder, .clock = [this] { return now.load(); }, .budgets = std::nullopt});
    // 30 of each is ten times the writes and fifteen times the accounts allowed in the other
    // tests, all from one address at one moment.
    for (int count = 0; count < 30; ++count) {
        ASSERT_EQ(send("/Marrowgate/user/register", Account).status, 200);
        ASSERT_EQ(send("/Marrowgate/kifu/insertKifu", Record).status, 200);
    }
}

TEST(PeerBudget, GivesBackAtTheSlowestPaceOfItsAllowancesAndForgetsPeersThatHaveAll) {
    Backend::PeerBudget budget({{4, 1min}, {6, 1h}});
    EXPECT_EQ(budget.text(), "4 in a minute and 6 in an hour");
    // A fixed start with offsets stands in for the clock, so hours pass without waiting.
    const auto start = Backend::PeerBudget::Clock::time_point();
    int spent = 0;
    // `spend` gives whether it was allowed, added up as 0 or 1. Four pass at once, then the
    // minute's allowance gives one back every 15 seconds until the hour's 6 are gone.
    for (int second = 0; second < 120; ++second) spent += budget.spend("a", start + std::chrono::seconds(second));
    EXPECT_EQ(spent, 6) << "at most 4 at once, and the hour's 6 bind within two minutes";
    EXPECT_TRUE(budget.spend("b", start)) << "each peer has its own";
    // 6 in an hour come back one every 10 minutes, so after 9 minutes there is not yet a whole
    // one, and after 11 there is.
    EXPECT_FALSE(budget.spend("a", start + 9min));
    EXPECT_TRUE(budget.spend("a", start + 11min)) << "one of the hour's given back every 10 minutes";

    // Each of these peers spends one, which is back within 10 minutes, so two hours later they all
    // have their full allowance again.
    for (int peer = 0; peer < 3000; ++peer) budget.spend(std::to_string(peer), start + 1h);
    for (int peer = 0; peer < 1200; ++peer) budget.spend("later " + std::to_string(peer), start + 3h);
    // At most as many as the later peers alone, so none of the earlier 3000 may still take up room
    // beside them.
    EXPECT_LE(budget.peersHeld(), 1200) << "peers that have all they may have are forgotten";
}

}  // namespace

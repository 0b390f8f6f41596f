/*
 * Runs the client's service calls against a live server and checks both ends: what the callbacks
 * receive, which forms were sent, and which rows the server's database holds. A call only queues
 * its request; settle carries the traffic through, so a result is read after it, and replyTo hands
 * back a decoded reply directly. Tests that need a second player call registerPlayer, which
 * changes the identity that later calls use. Resetting the server stands for a lost connection,
 * while holding back a transfer lets a test choose the order in which replies arrive.
 */
#include <gmock/gmock.h>

#include <httplib.h>

#include <set>

#include "catalogue/stage_manager.h"
#include "engine/devtools/checkmate_filter.h"
#include "localserver/services/services.h"
#include "server/minigame/mini_game_data_manager.h"
#include "server/minigame/mini_game_data_service.h"
#include "server/ranking/ranking_counters.h"
#include "server/ranking/ranking_service.h"
#include "server/services/incentive_service.h"
#include "server/services/server_send.h"
#include "server/services/stage_play_status.h"
#include "server/services/user_manager.h"
#include "server/statistics/figure_displays.h"
#include "server/statistics/national_rate.h"
#include "server/userproblems/moderation_services.h"
#include "server/userproblems/user_problem_manager.h"
#include "server/wire/post.h"
#include "server/wire/secret_refusal.h"
#include "shell/handover.h"
#include "shell/save_data.h"
#include "tests/server/round_trip_test.h"

using namespace Quill::WebService;
using BoardGame::ServerSend;
using testing::HasSubstr;

namespace {

class PlayerServices : public RoundTripTest {
protected:
    /// The record's number of moves, or the failure code.
    std::string load(int id) {
        // Both callbacks append rather than assign, so a load that answered twice, or both
        // succeeded and failed, would show up as a joined string. The success callback also copies
        // the data into record, which callers inspect afterwards.
        std::string outcome;
        ServerSend::LoadKifuDataFromId(
            id, [&](const KifuData& data) { outcome += std::to_string((record = data).kifu.size()) + " moves"; },
            [&](int code) { outcome += "failure " + std::to_string(code); });
        settle();
        return outcome;
    }

    // Returns the newest row's id, which belongs to this upload only because settle has let it
    // reach the database before the query. Games that cannot be played are stored as well, so the
    // id is valid for them too.
    int upload(const KifuUpload& game) {
        ServerSend::SendKifu(game);
        settle();
        return server->query("SELECT max(id) AS id FROM game_records")[0]["id"];
    }

    KifuData record;
};

TEST_F(PlayerServices, ThePlayersRecordFollowsItsUpdates) {
    Service::UpdateUserName("羽 &=+%");
    Service::UpdateCountryCode("jp");
    // Each counter gets eleven times its own number, so a value written to the wrong column is
    // noticed: int04 must read 44 and int10 must read 110.
    for (int index = 1; index <= 10; ++index) Service::UpdateInt(index, Utility::GenerateId(), index * 11);
    Service::UpdateUserDailyHistory();
    const User user = replyTo<User>([](auto result) { Service::UserLogin(result); });
    EXPECT_EQ(user.generateId, Utility::GenerateId());
    EXPECT_EQ(user.userName, "羽 &=+%");
    EXPECT_EQ(user.countryCode, "jp");
    EXPECT_EQ(std::tuple(user.int01, user.int04, user.int10), std::tuple(11, 44, 110));

    MiniGameDataManager::RockRecord(13, 1);
    MiniGameDataManager::RockRecord(14, 1);
    // The loop above left 66 in int06, so reading 1 shows that this upload replaced it. The next
    // two checks look at the server's reply and at the copy that the load leaves in Service::User.
    MiniGameDataManager::SendUserData();
    EXPECT_EQ(replyTo<User>([](auto result) { Service::LoadUserStatus(result); }).int06, 1);
    EXPECT_EQ(Service::User->int06, 1);
    expectAllAccepted();
}

TEST_F(PlayerServices, TheNewerUserServiceKeepsItsOwnId) {
    using QB::User::UserManager;
    // This service registers under an id of its own, so the login must return that id and not the
    // one the older service uses.
    UserManager::Register();
    settle();
    const auto reply = successOf<QB::User::UserJson>([](auto success) { UserManager::Login(success); });
    EXPECT_EQ(reply.user.GenerateId, UserManager::GenerateId());
    EXPECT_NE(reply.user.GenerateId, Utility::GenerateId());
}

TEST_F(PlayerServices, WhatTheOperatorPublishesDecodes) {
    // Only the named columns are given. The rest must decode from what the table supplies: a
    // missing ifType becomes an empty Number, and the end date falls in 2099.
    server->execute(
        "INSERT INTO dialogs (title, rightType) VALUES ('Hello', 2); INSERT INTO achievements (achieve_num) VALUES "
        "(9)");
    const auto dialog = replyTo<DialogJsonObject>([](auto result) { Service::LoadDialog(result); }).list.at(0);
    EXPECT_EQ(std::tuple(dialog.title, dialog.rightType, dialog.ifType), std::tuple("Hello", 2, Wire::Number()));
    EXPECT_EQ(dialog.endDatetime.fields().year, 2099);
    EXPECT_EQ(replyTo<IncentiveDataObject>([](auto result) { IncentiveService::LoadIncentive(result); })
                  .list.at(0)
                  .text_ng_en,
              "Later");
    EXPECT_EQ(
        replyTo<AchieveDataObject>([](auto result) { AchieveService::LoadAchieve(result); }).list.at(0).achieve_num, 9);
    EXPECT_EQ(replyTo<Main>([](auto result) { Service::LoadMain(result, std::array{3, 5}); }).data.size(), 2u);

    std::vector<DateTime> times;
    // The second round runs without a server. The callback must still be called exactly once, then
    // with an empty DateTime, so two rounds give two entries.
    for (const bool up : {true, false}) {
        if (!up) server.reset();
        Service::LoadServerTime({}, {}, [&](DateTime time) { times.push_back(time); });
        settle();
    }
    EXPECT_THAT(times, testing::ElementsAre(testing::Gt(DateTime()), DateTime()));
}

TEST_F(PlayerServices, OnlyFeedbackAndTheDebugUploadPassWhileSendingIsOff) {
    const std::string sender = "string01=" + Utility::GenerateId();
    const std::string version = "int30=" + std::to_string(Utility::VersionCode());
    // Sent before the switch is thrown, so it must pass. The nine values land in int01 to int09 by
    // position, and -1 is sent as it stands rather than left out.
    ServerSend::SendResult({1, 95, 0, -1, 0, 80, 3, -1, 2});
    GameHandover::DataNotSend = true;
    // This and the next four calls must leave no form at all. Of those made after the switch, only
    // the feedback and the upload with false as its second argument get through.
    ServerSend::SendResult({1});
    ServerSend::SendTutorial(1);
    ServerSend::Test();
    ServerSend::SendKifu({.kifu = "7776FU"});
    History::send(History::Type::LoginBonus, {0, 1, 1, 1}, "Sakin");
    History::sendFeedback("fun", {});
    ServerSend::SendKifu({.kifu = "2726FU"}, false);
    settle();
    EXPECT_THAT(sentForms(),
                testing::ElementsAre(
                    "type=1&" + sender +
                        "&int01=1&int02=95&int03=0&int04=-1&int05=0&int06=80&int07=3&int08=-1&int09=2&" + version,
                    "type=2&" + sender + "&string03=fun&" + version, testing::HasSubstr("kifu=2726FU")));
    expectAllAccepted();
}

/// Feedback waits for its own transfer rather than a request layer's callbacks, and a refusal of its secret is heard
/// all the same.
TEST_F(PlayerServices, FeedbackWhoseSecretIsRefusedIsHeardAsThat) {
    Utility::setSecret(std::string(32, 'f'));
    std::optional<History::FeedbackReply> reply;
    History::sendFeedback("fun", [&reply](const History::FeedbackReply& heard) { reply = heard; });
    settle();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->failure.secretRefused);
    EXPECT_TRUE(Wire::SecretRefusal::takeUntold());
}

TEST_F(PlayerServices, AStageIsReportedOnceAsFinishedOrInterrupted) {
    auto& status = World::add<StagePlayStatusPuzzleLine>();
    status.Play(4, 2);
    // Three seconds of play, then five of pause: playTime must be 3, not 8, because Pause stops
    // the count.
    wait(3);
    status.Pause();
    wait(5);
    status.Finish(StageResultType::Failure, {.score = 70, .achievement = 2, .usedMove = 6});
    // The stage is already reported, so this second result is dropped and the stored resultType
    // stays that of the failure.
    status.Finish(StageResultType::Success, {});
    status.Play(5, 2);
    wait(1);
    // Destroying the component in mid-play is what reports stage 5 as interrupted: one second
    // played, resultType 3 and no int02.
    status.destroy();
    Service::UpdateStageHistoryContinue(5, 2);
    settle();
    EXPECT_EQ(server->query("SELECT stageId, playTime, resultType, int02 FROM stage_plays"),
              R"([{"stageId":4,"playTime":3,"resultType":2,"int02":1},
                  {"stageId":5,"playTime":1,"resultType":3,"int02":null}])"_json);
    EXPECT_EQ(server->query("SELECT int01, int04, int07, int08, int10, int12, int16 FROM history"),
              R"([{"int01":4,"int04":1,"int07":0,"int08":3,"int10":70,"int12":1,"int16":6}])"_json);
    expectAllAccepted();
}

TEST_F(PlayerServices, AnUploadedGameComesBackAsARecord) {
    // A move takes six characters, two squares of two digits and a piece of two letters, so these
    // 18 characters load as 3 moves.
    const int id = upload({.kifu = "7776FU3334FU8822UM",
                           .level = 4,
                           .play_type = 1,
                           .oute_count = 2,
                           .string01 = "Title",
                           .string02 = "1_2_3"});
    EXPECT_EQ(load(id), "3 moves");
    EXPECT_EQ(std::tuple(record.id, record.level, record.playType, record.oute_count, record.time, record.title),
              std::tuple(id, 4, 1, 2, 0, "Title"));
    // Of "1_2_3" only the 3 ends up in the depth list.
    EXPECT_EQ(record.checkmateDepthIntList, std::vector{3});
    EXPECT_EQ(replyTo<Kifu>([](auto result) { KifuService::LoadKifuGenerateId(Utility::GenerateId(), result); })
                  .list.at(0)
                  .id,
              id);

    // A built-in problem's source game is loaded by the problem's id through the same call as an
    // uploaded one.
    const TumeshogiData problem = StageManager().stageDataEasy.front();
    EXPECT_EQ(load(problem.id), std::to_string(problem.kifu.size() / 6) + " moves");
}

TEST_F(PlayerServices, ABuiltInProblemsSourceGameIsMinedBackToThatProblem) {
    const StageManager stages;
    for (const auto* table : {&stages.stageDataEasy, &stages.stageDataNormal, &stages.stageDataHard}) {
        // First, middle and last problem of each table, nine in all, stand for the whole
        // catalogue. The tables must not be empty.
        for (const TumeshogiData& problem : {table->front(), (*table)[table->size() / 2], table->back()}) {
            // This has to come first and succeed, since it fills the record that Extract reads on
            // the next line.
            ASSERT_EQ(load(problem.id), std::to_string(problem.kifu.size() / 6) + " moves");
            const auto mates = CheckmateFilter::Extract(record, false);
            ASSERT_EQ(mates.size(), 1u) << problem.id;
            EXPECT_EQ(std::pair(mates[0].startMoveCount, mates[0].checkmateDepth),
                      std::pair(problem.startTurn, problem.te_num))
                << problem.id;
        }
    }
}

TEST_F(PlayerServices, ARecordThatIsMissingOrCannotBePlayedFailsWithItsCode) {
    // Each game breaks in its own way: no moves, a move cut to five characters, a move from square
    // 55, which is empty at the start, a drop with no gold in hand, a target on rank 0, and a
    // playable move whose string02 holds something other than a number.
    for (const KifuUpload& game : std::vector<KifuUpload>{{.kifu = ""},
                                                          {.kifu = "7776F"},
                                                          {.kifu = "5554FU"},
                                                          {.kifu = "0055KI"},
                                                          {.kifu = "7770FU"},
                                                          {.kifu = "7776FU", .string02 = "1_x"}}) {
        EXPECT_EQ(load(upload(game)), "failure 1") << *game.kifu;
    }
    std::string moves;
    // Hands over the stored text without playing it, so the cut move that load refuses comes back
    // unchanged. The upload settles inside the argument, but this request itself is only carried
    // by the settle in the next load, so moves is checked after that.
    ServerSend::loadMoveStringFromId(upload({.kifu = "7776F"}), [&](const std::string& text) { moves = text; });
    EXPECT_EQ(load(-5), "failure 0");
    EXPECT_EQ(moves, "7776F");

    const int id = upload({.kifu = "7776FU"});
    // A stored game that cannot be fetched gives the same code 0 as an id that does not exist;
    // code 1 is kept for games that arrive but cannot be played.
    server.reset();
    EXPECT_EQ(load(id), "failure 0");
}

TEST_F(PlayerServices, TheNationalRateCountsEarlierPlaysOfThatProblem) {
    Label rate(World::add<Component>(), "rate");
    // A failed play of the same stage number under another difficulty. If the two were counted
    // together, the rates below would come out lower.
    NationalRate::report(Difficulty::Easy, 7, false, rate);
    settle();
    std::vector<std::string> shown;
    // The label shows the rate before the play being reported. The second play sees 1 of 1, the
    // third 1 of 2, and the fourth 2 of 3, which is cut to 66 and not rounded to 67.
    for (const bool solved : {true, false, true, true}) {
        NationalRate::report(Difficulty::Hard, 7, solved, rate);
        settle();
        shown.push_back(rate.text);
    }
    EXPECT_THAT(shown, testing::ElementsAre("100 %", "100 %", "50 %", "66 %"));
    EXPECT_EQ(sentForms().back(), "te=2&tblName=tbl_win_rate_5&stageNumber=7&lose=0");
    EXPECT_EQ(NationalRate::readOut(0, 0), "0 %");
    // Here and in the next line the second figure is larger than the first, which no rate can
    // express, so a dash is shown. Two zeros still read as 0 %.
    EXPECT_EQ(NationalRate::readOut(0, 1), "-");
    EXPECT_EQ(NationalRate::readOut(2, 3), "-");
}

TEST_F(PlayerServices, TheFirstPlayOfAProblemShowsItsRateWhicheverReplyComesLast) {
    int stage = 0;
    // A report sends two requests, and last picks the one whose reply is heard last. The stage
    // number rises each round so that both rounds are a first play.
    for (const int last : {0, 1}) {
        Label rate(World::add<Component>(), "rate");
        NationalRate::report(Difficulty::Easy, ++stage, true, rate);
        const auto delayed = network.waiting.at(last);
        network.deliver();
        // The reply has been delivered, but clearing the flag hides it from whoever is polling.
        // The two frames that follow let the other reply be handled alone; setting the flag again
        // releases this one.
        delayed->done = false;
        step(2);
        EXPECT_THAT(network.waiting, testing::IsEmpty());
        delayed->done = true;
        step(2);
        settle();
        EXPECT_EQ(rate.text.get(), "100 %") << last;
    }
}

TEST_F(PlayerServices, OverallFiguresAreShownForThePlayerAndEverybody) {
    History::send(History::Type::ProblemResult, {1});
    registerPlayer();
    // The earlier result belongs to the previous player. The new one has failed 3 of 3, which is
    // 100 %, while everybody together has failed 3 of 4, which is 75 %.
    for (int i = 0; i < 3; ++i) History::send(History::Type::ProblemResult, {0});
    SaveData::RandomBestScore = 12;
    RankingCounters::InsertRanking();
    World::add<LoadCommonManager>();
    auto& figures = World::add<LoadHistoryCommonManager>();
    figures.ServerScoreActive();
    settle();
    EXPECT_EQ(figures.loadHistoryCommonUserAvgScoreText.text.get(), "Your  12");
    EXPECT_EQ(figures.loadHistoryCommonUserFailureRateText.text.get(), "Your  100 %");
    EXPECT_EQ(figures.loadHistoryCommonAllFailureRateText.text.get(), "World  75 %");
    expectAllAccepted();
}

TEST_F(PlayerServices, TheSpareTimeAttackOperationsReachTheirRows) {
    RankingService::InsertRanking({.userName = "a", .int01 = 1, .int02 = 2, .int03 = 3}, RankingService::TodayDate());
    RankingService::UpdateScore(8);
    RankingService::UpdateTotal(9);
    EXPECT_EQ(replyTo<Ranking>([](auto result) { RankingService::LoadRankingInt01(result); }).list.at(0)->score, 8);
    EXPECT_EQ(replyTo<Ranking>([](auto result) { RankingService::LoadRankingInt02(result); }).list.at(0)->total, 9);
    // The first row has 3 in int03, so finding 4 at the top of the list shows that this row was
    // added and ranks above it.
    RankingService::InsertRankingDebug({.int03 = 4});
    EXPECT_EQ(replyTo<Ranking>([](auto result) { RankingService::LoadRankingInt03(result); }).list.at(0)->int03, 4);
    expectAllAccepted();
}

TEST_F(PlayerServices, ThePlayersSecretGoesOnlyWhereTheServerChecksItAndNeitherItNorTheModelIntoALog) {
    std::string log;
    Debug::isDebugBuild = true;
    SystemLog::redirect([&log](SystemLog::Level, std::string_view line) { log += line; });
    registerPlayer();
    // The first player's secret is kept as a genuine but wrong one, and the second registration
    // then supplies the identity for the rest of the test.
    const std::string strangers = Utility::Secret();
    const std::string own = registerPlayer();
    const std::string secret = Utility::Secret();
    ASSERT_EQ(secret.size(), 32U);

    // The server checks the secret where it refuses a request that names the player but brings another's.
    std::set<std::string> checked;
    // A plain client is used here because the game's own sending would put the right secret on the
    // form by itself.
    httplib::Client raw(server->url());
    // The routes are taken from the server's own table, so a newly added one is tried without any
    // change here, provided the form below has the fields it reads first.
    for (const auto& [path, route] : Backend::allRoutes(Files::asset("")).byPath) {
        if (route.method == Backend::Method::Get) continue;
        // With the fields that some read before they ask for the secret.
        Http::Form naming{{"generate_id", own}, {"generateId", own}, {"device_id", own},      {"string01", own},
                          {"active", "2"},      {"comment_id", "1"}, {"ng_generate_id", "x"}, {"problem_id", "1"},
                          {"icon", "0"},        {"score", "0"},      {"total", "0"},          {"one", "0"},
                          {"three", "0"},       {"five", "0"}};
        for (const std::string_view counter : Post::numberedInts) naming.push_back({std::string(counter), "0"});
        Http::Form forged = naming;
        forged.push_back({"secret", strangers});
        const httplib::Result reply = raw.Post(path, Http::encode(forged), "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply) << path;
        if (reply->body.find("secret is not that of the user") != std::string::npos) checked.insert(path);
        // The client decides on its own which paths get the secret. It must agree with what the
        // server has just shown for every posted path, and the secret goes last in the form.
        const Http::Form sent = Wire::withSecret(server->url() + path, naming).value();
        EXPECT_EQ(sent.back().name == Wire::SecretField, checked.contains(path)) << path;
    }
    // One known path of each kind, so that the comparison above cannot pass merely because every
    // path, or none, was found to be checked.
    EXPECT_TRUE(checked.contains("/Marrowgate/user/login"));
    EXPECT_FALSE(checked.contains("/api/NGUserMessage/GetNGUserMessageList"));

    Service::UserLogin({});
    Service::UpdateUserName("renamed");
    Service::LoadUserStatus(Result<User>(), Result<User>());
    RankingService::UpdateTotal(3);
    QB::UserProblemManager::UpDateUserProblemNameList(own, "renamed");
    QB::UserProblemManager::GetUserProblemListMatchGenerateID(own);
    // A checked path, but the id in the form is not the player's, so no secret may go with it.
    QB::UserProblemManager::GetUserProblemListMatchGenerateID("someone else");
    QB::NGUserMessageManager::GetNGUserMessageList({}, {});
    Service::LoadMain();
    // The form names the player, but the address is another server's, so the secret must stay out.
    // Constructing the controller is enough to send the request.
    const QB::Json::JsonController<QB::Json::JsonBase> elsewhere("http://127.0.0.1:1/api/Ranking/InsertRankingList", {},
                                                                 {}, {{"generate_id", own}});
    settle();
    // The sink refers to the local log, so it is taken out before that string goes away.
    SystemLog::redirect({});

    // One transfer for each of the ten calls above, so none escapes the loop.
    ASSERT_EQ(network.finished.size(), 10U);
    for (const Http::Transfer& transfer : network.finished) {
        const Http::Form form = transfer.form.value_or(Http::Form());
        // The secret is due only when both conditions hold: some field has the player's id as its
        // value, and the path is one of those found to be checked on this server.
        const bool namesPlayer = std::ranges::count(form, std::optional(own), &Http::Field::value) > 0;
        const bool toChecked =
            transfer.url.starts_with(server->url()) && checked.contains(transfer.url.substr(server->url().size()));
        const auto secrets = std::ranges::count(form, std::string("secret"), &Http::Field::name);
        const std::optional<std::string> last = form.empty() ? std::nullopt : form.back().value;
        EXPECT_EQ(secrets, namesPlayer && toChecked ? 1 : 0) << transfer.url;
        if (secrets > 0) {
            EXPECT_EQ(last, secret) << transfer.url;
        }
    }
    EXPECT_EQ(server->query("SELECT user_name FROM users WHERE generate_id = ?", {own})[0]["user_name"], "renamed");
    // Shows that the requests really were logged; without it, an empty log would pass the checks
    // for secret and model.
    EXPECT_THAT(log, HasSubstr(own));
    EXPECT_EQ(log.find(secret), std::string::npos) << "the log shows the secret";
    // For a player from before there were secrets, the model is what gets them one.
    const std::string model = Utility::DeviceModel().value_or("");
    // Searching for an empty string succeeds at position 0, so the last check would mean nothing
    // without a model.
    ASSERT_FALSE(model.empty());
    EXPECT_THAT(log, HasSubstr("model : (hidden)"));
    EXPECT_EQ(log.find(model), std::string::npos) << "the log shows the model";
}

TEST_F(PlayerServices, MiniGamePlayersFindEachOther) {
    using Games = MiniGameDataService;
    // Read before registerPlayer changes the current identity, since the lookup by user id below
    // needs the old one.
    const std::string rival = Utility::GenerateId();
    Games::InsertMiniGameUser({.type = 1, .level = 2, .grade = 3, .rate = 1500, .data = "moves"});
    Games::InsertDebugMiniGameData({.type = 1, .level = 2, .grade = 4, .rate = 1});
    Games::UpdateName("rival");
    Games::UpdateGreeting("hello");
    Games::UpdateIcon(6);
    registerPlayer();
    const DateTime longAgo = *DateTime::parse("2001-01-01");
    // Five ways of looking must all lead to the rival's row. It carries grade 4 from the debug
    // insert, yet rate 1500 and the moves from the first one, with the name, greeting and icon set
    // afterwards.
    for (const MiniGameData& reply :
         {replyTo<MiniGameData>([](auto result) { Games::LoadMinigameMatchingData(1, 2, 3, result); }),
          replyTo<MiniGameData>([](auto result) { Games::LoadMinigameMatchingUser(3, result); }),
          replyTo<MiniGameData>([&](auto result) { Games::LoadMinigameMatchingDataUserId2(rival, 1, 2, 3, result); }),
          replyTo<MiniGameData>([&](auto result) { Games::LoadRankingHighMiniGame(longAgo, result); }),
          replyTo<MiniGameData>([&](auto result) { Games::LoadRankingHighMiniGameGrade(4, longAgo, result); })}) {
        const MiniGameRow& row = reply.list.at(0);
        EXPECT_EQ(std::tuple(row.string01, row.string02, row.icon, row.grade, row.rate, row.data01),
                  std::tuple("rival", "hello", 6, 4, 1500, "moves"));
    }
}

}  // namespace

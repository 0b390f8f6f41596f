// Short seeded runs. For a long one, set MARROWGATE_ACTIONS (for each test) and MARROWGATE_SEED.

#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "app/drive/mutator.h"
#include "engine/book/sfen_util.h"
#include "engine/core/board_data.h"
#include "engine/core/kifu_check.h"
#include "engine/core/kifu_data.h"
#include "engine/core/move_string.h"
#include "tests/journeys/journey.h"

namespace {

// A value that is not a number becomes 0 through atoi, and a budget of 0 makes the loops below do
// nothing.
int environmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

const int actionBudget = environmentNumber("MARROWGATE_ACTIONS", 600);
const int firstSeed = environmentNumber("MARROWGATE_SEED", 1);
// Six characters a move: from, to, piece. 7776FU goes from 77 to 76, and 0045KA is a drop, with 00
// for its origin. The eight moves leave side 0 to play.
const std::string sampleGame = "7776FU3334FU8822UM3122GI0045KA6152KI4534KA0065KA";

class RandomPlayer : public Journey {
protected:
    /// Random moves rarely add up to a game that gets saved.
    RandomPlayer() {
        save("UserKifuSave1", Json{{"id", 1}, {"kifu", sampleGame}, {"string01", "sample"}}.dump());
        quit();
    }

    // Printed on destruction, so the totals also appear when an assertion has ended the test
    // early.
    ~RandomPlayer() override {
        std::cout << Json{{"scenes", scenes},
                          {"cut", cut},
                          {"runs", runs},
                          {"runsRefusedOutside", runsRefusedOutside},
                          {"refusedOutside", refusedOutside}}
                  << '\n';
    }

    /// One start of the game, in a language and at a scene left to chance. Gives the number of actions.
    int visit(const std::string& network) {
        // The default budget of 600 gives 20, which is raised to 150. A budget of 9000 gives 300,
        // and from 15000 on a visit stays at 500.
        const int mostActions = std::clamp(actionBudget / 30, 150, 500);
        constexpr int mostObjectsOnTitle = 80;
        // The callers quit between visits, so these choices apply to a fresh start.
        language = chance.pick(std::array{"ja", "en", "zh"});
        // Three of the eleven entries are empty, so about one visit in four names no scene.
        startScene =
            chance.pick(std::array{"", "", "", "StageSelect", "Edit", "EditHub", "NewUserProblem", "NormalTikyokuSetup",
                                   "GuidanceTikyokuSetUp", "KifuplaySetUp", "JosekiLearnSetUp"});
        debug = chance.oneIn(5);
        // Drawn from chance, so firstSeed settles the whole series, while the trace names the seed
        // of the visit that failed.
        seed = static_cast<int>(chance.below(1'000'000));
        settings["device"]["ads"]["all"] = chance.pick(std::array{"ready", "none", "failsToShow"});
        SCOPED_TRACE("seed " + std::to_string(seed) + ", from " + startScene);

        run("network " + network);
        wait(6);
        const Json report = run("wander " + std::to_string(mostActions) + ' ' + std::to_string(seed));
        for (const auto& [scene, count] : report["scenes"].items()) scenes[scene] += count.get<int>();
        for (const Json& text : report["cut"]) cut.insert(text.get<std::string>());
        const int outside = report["outside"];
        ++runs;
        runsRefusedOutside += outside > 0 ? 1 : 0;
        refusedOutside += outside;
        EXPECT_LE(report["objects"], mostObjectsOnTitle) << "Objects pile up from scene to scene.";
        EXPECT_EQ(outside, 0) << "The player touched a control that is not within the window.";
        // The callers add this up until it reaches actionBudget, so they end only if visits report
        // some actions.
        return report["actions"];
    }

    Mutator chance{static_cast<unsigned>(firstSeed)};
    std::map<std::string, int> scenes;
    std::set<std::string> cut;
    /// Touches that would have fallen outside the window, which the driver refuses.
    int runs = 0, runsRefusedOutside = 0, refusedOutside = 0;
};

class RandomPlayerOnNetwork : public RandomPlayer, public testing::WithParamInterface<std::string> {};

TEST_P(RandomPlayerOnNetwork, BreaksNothing) {
    // The first letters differ, so each network gets its own series: with seed 1, healthy starts
    // from 105 and down from 101.
    chance = Mutator(firstSeed + GetParam().front());
    for (int actions = 0; actions < actionBudget; quit()) actions += visit(GetParam());
}

// The parameter becomes part of the test's name, so new values must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(, RandomPlayerOnNetwork, testing::Values("healthy", "slow", "down", "rubbish"),
                         [](const auto& test) { return test.param; });

TEST_F(RandomPlayer, SurvivesDamagedSavedValues) {
    const auto store = dataFolder() / "preferences.json";
    for (int actions = 0; actions < actionBudget;) {
        actions += visit("healthy");
        // Must come before the write, so that a running game cannot save over the damaged file.
        // The next visit then starts from it.
        quit();
        ASSERT_TRUE(Files::write(store, chance.damage(Files::read(store).value_or(""))));
    }
}

TEST_F(RandomPlayer, SendsRequestsThatTheServerSurvivesDamaged) {
    httplib::Client client(server.url());
    for (int actions = 0; actions < actionBudget; quit()) {
        actions += visit("healthy");
        const Json sent = run("requests")["requests"];
        for (const Json& request : sent) {
            const std::string url = request["url"];
            // Only posts to the test's own server are repeated; requests to other addresses are
            // left alone.
            if (request["method"] != "POST" || !url.starts_with(server.url())) continue;
            for (int round = 0; round < 5; ++round) {
                httplib::Params form;
                for (const Json& field : request["fields"]) {
                    const std::string value = field[1];
                    // About one field in twelve is left out, and a quarter of the rest are
                    // damaged.
                    if (!chance.oneIn(12)) form.emplace(field[0], chance.oneIn(4) ? chance.damageBytes(value) : value);
                }
                const auto reply = client.Post(url.substr(server.url().size()), form);
                // No reply at all means that the server could not be reached or broke off, which
                // counts as a crash.
                ASSERT_TRUE(reply) << url;
                // Refusing with a 4xx status is fine. The message replaces invalid UTF-8, since
                // dump would otherwise throw on damaged bytes.
                EXPECT_LT(reply->status, 500)
                    << url << ' ' << Json(form).dump(-1, ' ', true, Json::error_handler_t::replace);
            }
        }
    }
}

TEST(DamagedText, IsRefusedOrReadIntoSomethingPlayable) {
    const std::string sfen = "l6nl/5+P1gk/2np1S3/p1p4Pp/3P2Sp1/1PPb2P1P/P5GS1/R8/LN4bKL w RGgsn5p 1";
    int side = 0;
    const std::string boardData = BoardData::write(SfenUtil::Sfen2Kyokumen(sfen, side).value());
    // Plays and takes back each legal move on its own copy, and tells whether the position ends as
    // it began.
    const auto playEveryMove = [](Kyokumen position, int mover) {
        const Kyokumen before = position;
        for (Te move : position.legalMoves(mover)) {
            // Back needs the captured piece to restore it, so the result of Move is kept in the
            // move itself.
            move.capure = position.Move(mover, move);
            position.MakeOute(1 - mover);
            position.Back(mover, move);
        }
        return position == before;
    };

    Mutator chance(firstSeed);
    for (int round = 0; round < actionBudget * 20; ++round) {
        const std::string damagedSfen = chance.damageBytes(sfen);
        const auto position = SfenUtil::Sfen2Kyokumen(damagedSfen, side);
        // A refusal is a good answer; a position that was read must bear every move of the side it
        // names.
        ASSERT_TRUE(!position || playEveryMove(*position, side)) << damagedSfen;

        Kyokumen composed = Kyokumen::startPosition();
        const std::string damagedData = chance.damageBytes(boardData);
        const bool read = BoardData::read(damagedData, composed);
        // A refused text must leave the board untouched, so a reader that fills in half a position
        // before failing is caught.
        ASSERT_TRUE(read ? playEveryMove(composed, 0) : composed == Kyokumen::startPosition()) << damagedData;

        const auto moves = MoveString::StringToKifu(chance.damageBytes(sampleGame));
        // Only games that pass the rules check are replayed, because Move is given each move here
        // without a test of its own.
        if (moves && KifuCheck::AllPossibleCheck(*moves).empty()) {
            Kyokumen replayed = Kyokumen::startPosition();
            // Sides alternate from 0, so after eight moves side 0 is next, which is moves->size()
            // % 2.
            for (std::size_t turn = 0; turn < moves->size(); ++turn) replayed.Move(turn % 2, (*moves)[turn]);
            ASSERT_TRUE(playEveryMove(replayed, moves->size() % 2)) << MoveString::KifuToString(*moves);
        }
        // The result is dropped: damaged text only has to be taken without a crash or an
        // exception.
        KifuData{}.withCheckmates(chance.damageBytes("1_126_3,2_130_3"));
    }
}

}  // namespace

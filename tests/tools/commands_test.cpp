/*
 * Runs the command-line tools inside the test process through runCommand, with string streams for
 * input, output and errors, and checks the status and text that come back. The simpler tests
 * compare with fixed text. The others reach the same answer another way: think against a player
 * made as a game makes it, long-mates against positions replayed from the games. The opening book
 * and the random numbers are shared by the whole process, so tests that depend on them load the
 * book or set the seed themselves.
 */
#include "tools/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ai/ai_factory.h"
#include "engine/book/opening_book_manager.h"
#include "engine/book/sfen_util.h"
#include "engine/devtools/counted_game.h"
#include "engine/devtools/self_play.h"
#include "runtime/random.h"
#include "runtime/text_fields.h"
#include "runtime/world.h"
#include "tests/engine/mate/mate_positions.h"
#include "tests/engine/positions.h"
#include "tests/engine/test_files.h"
#include "tools/match.h"
#include "tools/problems/fixed_problems.h"

namespace {

using testing::ElementsAre;

// The words are the arguments after the program's name. A command that wants input but is given
// none meets the end of its stream at once.
struct Call {
    std::vector<std::string> words;
    std::string input;
};

// FieldsAre matches these by position, so their order is part of the tests.
struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

Outcome run(const Call& call) {
    std::istringstream in(call.input);
    std::ostringstream out, errors;
    const int status = runCommand(call.words, in, out, errors);
    return {status, out.str(), errors.str()};
}

std::string lines(std::string_view first, std::string_view second) {
    return std::string(first) + '\n' + std::string(second) + '\n';
}

TEST(Commands, AnswerInTheirFixedForms) {
    using namespace MatePositions;
    const std::string game = fixedProblems().front().problem.kifu;
    // perft counts from the starting position when given none, and takes a position as one word or
    // as four; a lone king on the edge has 5 squares to go to. moves answers line by line: the
    // mated king in its second position gives an empty line, so answers stay in step with the
    // input.
    const std::pair<Call, std::string> cases[] = {
        {{{"perft", "0"}}, "1\n"},
        {{{"perft", "3"}}, "25470\n"},
        {{{"perft", "1", "R8/2K1S1SSk/4B4/9/9/9/9/9/1L1L1L3 b RBGSNLP3g3n17p 1"}}, "593\n"},
        {{{"perft", "1", "4k4/9/9/9/9/9/9/9/9", "w", "-", "1"}}, "5\n"},
        {{{"moves"}, lines("9/9/9/4P4/9/9/9/9/9 b - 1", "4k4/4G4/4P4/9/9/9/9/9/9 w - 1")}, "5d5c+ 5d5c\n\n"},
        {{{"moves"}, "7lk/7p1/9/7N1/8R/9/9/9/9 w 12p 1"}, "P*1d P*1c P*1b\n"},
        {{{"mate", "4"}, lines(oneInterposition, twoInterpositions)}, "3 3\n0 0\n"},
        {{{"analyze-mates"}, lines(game, "7776FU")}, "1_82_3_2_86_1_3_80_1\nNone\n"},
        {{{"filter-mates"}, lines(game + " 1_84_1", "7776FU 1_0_1")}, "84 1 3\nNone\n"},
        {{{"match", "Cpu3", "Cpu0:material", "4"}}, "4 0 0\n"},
        // A mate in three, where the solver proves one of seven plies.
        {{{"finish-mates", "Cpu13"}, "3g4l/k1s1g4/l1npp4/pp3pp2/3N4p/P1P1PPP2/SP1P4P/1K1G1+r2L/g1r6 w 2S3pl2n2b 90"},
         "3 7 3 0\n"},
    };
    for (const auto& [call, out] : cases) EXPECT_THAT(run(call), testing::FieldsAre(0, out, "")) << call.words[0];
}

TEST(Commands, ReportBadInput) {
    const ScratchFolder folder;
    // Among the broken rules are a board of three ranks, a last rank of eight squares, 7775FU,
    // which sends a pawn two squares, and 5i4i, which starts from a square that the king has just
    // left.
    const Call calls[] = {
        {},
        {{"unknown"}},
        {{"perft"}},
        {{"perft", "-1"}},
        {{"perft", "two"}},
        {{"perft", "1", "9/9/9 b -"}},
        {{"perft", "1", "9/9/9/9/9/9/9/9/9 x -"}},
        {{"moves"}, "9/9/9/9/9/9/9/9/8 b -"},
        {{"moves"}, "9/9/9/9/9/9/9/9/9 b"},
        {{"mate", "3"}, "nonsense"},
        {{"analyze-mates"}, "7775FU"},
        {{"filter-mates"}, "7776FU 1_2"},
        {{"match", "Cpu14", "Cpu1", "2"}},
        {{"match", "Cpu1", "Cpu1", "0"}},
        {{"match", "Cpu1", "Cpu0", "2", folder.path / "missing" / "games.txt"}},
        {{"long-mates", "seven"}},
        {{"long-mates", "7"}, "7775FU"},
        {{"finish-mates", "Cpu14"}, "4k4/9/9/9/9/9/9/9/4K4 b - 1"},
        {{"finish-mates", "Cpu4"}, "nonsense"},
        {{"think"}},
        {{"think", "Cpu14"}, "4k4/9/9/9/9/9/9/9/4K4 b - 1"},
        {{"think", "Cpu4"}, "nonsense"},
        {{"think", "Cpu4"}, "4k4/9/9/9/9/9/9/9/4K4 b - first"},
        {{"think", "Cpu4"}, "4k4/9/9/9/9/9/9/9/4K4 b - 0"},
        {{"think", "Cpu4"}, "4k4/9/9/9/9/9/9/9/4K4 b - 1 5i5h"},
        {{"think", "Cpu4"}, "4k4/9/9/9/9/9/9/9/4K4 b - moves 5i5h 5i4i"},
        // The fourth occurrence of the position after 5i5h.
        {{"think", "Cpu4"},
         "4k4/9/9/9/9/9/9/9/4K4 b - moves "
         "5i5h 5a5b 5h5i 5b5a 5i5h 5a5b 5h5i 5b5a 5i5h 5a5b 5h5i 5b5a 5i5h"},
        {{"mine-problems", folder.path / "problems.csv"}, "7776FU"},
    };
    for (const Call& call : calls) {
        EXPECT_THAT(run(call), testing::FieldsAre(testing::Ne(0), testing::_, testing::Ne("")))
            << testing::PrintToString(call.words) << call.input;
    }
    // ScratchFolder names a path but leaves making the folder to the test, so this holds only
    // while match and mine-problems fail without creating it.
    EXPECT_FALSE(std::filesystem::exists(folder.path));
}

TEST(Commands, NameTheWordThatIsNoCommand) {
    for (const auto& [words, said] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"matc", "Cpu1", "Cpu2", "4"}, "unknown command \"matc\""},
             {{}, "no command given"},
         }) {
        const Outcome outcome = run({words});
        EXPECT_NE(outcome.status, 0);
        EXPECT_THAT(outcome.errors, testing::StartsWith("marrowgate-tools: " + said + "\n"));
        EXPECT_THAT(outcome.errors, testing::HasSubstr("usage: marrowgate-tools COMMAND"));
    }
}

TEST(Commands, HelpSaysWhichCommandsUseEveryCore) {
    const Outcome help = run({{"-h"}});
    EXPECT_EQ(help.status, 0);
    // The line break in front ties the mark to the start of a line: match carries the star, think
    // has two spaces.
    EXPECT_THAT(help.out, testing::HasSubstr("\n* match A B GAMES [FILE]"));
    EXPECT_THAT(help.out, testing::HasSubstr("\n  think PLAYER"));
    EXPECT_THAT(help.out, testing::HasSubstr("* uses every core"));
}

TEST(Commands, MatchWritesItsGames) {
    const ScratchFolder folder;
    std::filesystem::create_directories(folder.path);
    const std::string file = folder.path / "games.txt";
    const Outcome outcome = run({{"match", "Cpu3", "Cpu0:material", "4", file}});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.out, "4 0 0\n");
    std::ifstream games(file);
    int number = 0;
    for (std::string line; std::getline(games, line); ++number) {
        const std::vector<std::string> fields = TextFields::split(line, ' ');
        // The leading five fields are number, first player, second player, ending and winner, and
        // the moves follow. Stopping here on a short line keeps begin() + 5 in range.
        ASSERT_GT(fields.size(), 5U) << line;
        const bool first = number % 2 == 0;
        // Cpu3 wins every game, as the first player in the even ones: the last move is its own.
        EXPECT_THAT(std::vector(fields.begin(), fields.begin() + 5),
                    ElementsAre(std::to_string(number), first ? "Cpu3" : "Cpu0:material",
                                first ? "Cpu0:material" : "Cpu3", "no-move", first ? "sente" : "gote"))
            << line;
        // The first player makes moves 1, 3, 5 and so on, so a game that sente wins by the last
        // move has an odd count, and one that gote wins an even count.
        EXPECT_EQ((fields.size() - 5) % 2, first ? 1U : 0U) << line;
    }
    EXPECT_EQ(number, 4);
}

/// What the computer plays in a game that has played `movesPlayed` moves to reach `sfen`, and then `moves`: the
/// player that a game makes, told the game's move count and its repetitions, drawing the noise that `think` draws.
std::string asInAGame(int level, std::string_view sfen, int movesPlayed, std::string_view moves = {}) {
    int side = 0;
    const Kyokumen position = SfenUtil::Sfen2Kyokumen(sfen, side).value();
    CountedGame game(position, side, movesPlayed);
    for (const std::string& text : TextFields::split(moves, ' ')) {
        if (text.empty()) continue;
        Te te = moveOf(game.position, game.sengo, text);
        game.play(te);
    }
    const OpeningBookManager book;
    AIFactory& factory = World::add<AIFactory>();
    factory.gameControllerBase = &game;
    factory.bookManager = &book;

    AIBase* player = factory.Create(static_cast<PlayerType>(level), game.sengo);
    // Seeded after Create, so the numbers drawn for the move start at the same point whatever
    // making the player used up.
    Random::seed(thinkSeed);
    const Te te = player->thinkNow(game.position);
    // The factory lives in the world and points at the local game and book, so it has to go before
    // they do; te is a copy and outlives the clearing.
    World::clear();
    return te.isEmpty() ? "resign" : SfenUtil::moveText(te);
}

TEST(Commands, EveryLevelThinksAsInAGame) {
    // The rook goes to 1e and checks along the file. The knight on 2d guards 1b, and the king's
    // own lance and pawn fill its other squares.
    const std::string mateInOne = "7lk/7p1/9/7N1/4R4/9/9/9/K8 b - 40";
    // The pawn on 5g guards the gold on 5h, which covers the king's other squares, so no move is
    // left and the answer is to resign.
    const std::string mated = "k8/9/9/9/9/9/4p4/4g4/4K4 b - 50";
    const std::string opening = "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1";
    // Out of the book and without a mate, so the search decides; a game's moves up to the eleventh draw noise.
    const std::string_view goldsFacing = "3gkg3/9/3ppp3/9/9/9/3PPP3/9/3GKG3 b -";
    const std::string_view silversFacing = "3sks3/4g4/3ppp3/9/9/9/3PPP3/4G4/3SKS3 w -";
    // A dragon that would check, and then could no more without a draw by repetition, or a loss by perpetual check.
    const std::string_view dragon = "4k4/9/9/9/9/9/9/7+R1/4K4 b 2G2S";
    const std::string checks = "2h2a 5a5b 2a2h 5b5a";
    const std::string_view perpetual = "4k4/9/9/9/6+R2/9/1g7/9/K8 b g";
    const std::string checks2 = "5a5b 3a2b 5b5a 2b3a";
    const struct {
        std::string_view position;
        std::optional<int> moveNumber;
        std::string moves;
    } searched[] = {{goldsFacing, {}},
                    {goldsFacing, 11},
                    {goldsFacing, 12},
                    {silversFacing, 10},
                    {silversFacing, 11},
                    {silversFacing, 60},
                    {silversFacing, {}, "5a4b 5i4h"},
                    {dragon, 40},
                    {dragon, 40, checks + ' ' + checks + " 2h2a 5a5b 2a2h"},
                    {perpetual, 40},
                    {perpetual, 40, "3e3a " + checks2 + ' ' + checks2 + " 5a5b 3a2b 5b5a"}};
    std::string input = mateInOne + '\n' + mated + '\n' + opening + '\n';
    for (const auto& [position, moveNumber, moves] : searched) {
        // The number and the moves are each left out when absent, so the lines also cover a
        // position followed directly by "moves".
        input += std::string(position) + (moveNumber ? ' ' + std::to_string(*moveNumber) : "") +
                 (moves.empty() ? "" : " moves " + moves) + '\n';
    }

    OpeningBookManager::loadNow(JousekiData::shipped());
    std::vector<std::string> bookMoves;
    for (const auto& line : OpeningBookManager().GetOpeningBook(Kyokumen::startPosition(), 0, 0)) {
        bookMoves.push_back(SfenUtil::moveText(line[0]));
    }
    ASSERT_GE(bookMoves.size(), 2U);
    // The answer has to be among the first moves of the book's first two lines, so their order
    // matters. The check above keeps resize from adding empty moves.
    bookMoves.resize(2);

    for (int level = 1; level <= 13; ++level) {
        const Outcome outcome = run({{"think", "Cpu" + std::to_string(level)}, input});
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        const std::vector<std::string> answers = TextFields::split(outcome.out, '\n');
        // Three fixed positions, eleven searched ones and the empty piece after the last line
        // break make 15.
        ASSERT_EQ(answers.size(), 4U + std::size(searched)) << outcome.out;
        EXPECT_EQ(answers[0], "5e1e") << level;
        EXPECT_EQ(answers[1], "resign") << level;
        EXPECT_THAT(bookMoves, testing::Contains(answers[2])) << level;
        for (std::size_t line = 0; line < std::size(searched); ++line) {
            const auto& [position, moveNumber, moves] = searched[line];
            // Without a move number the position is the game's first move.
            EXPECT_EQ(answers[3 + line], asInAGame(level, position, moveNumber.value_or(1) - 1, moves))
                << "Cpu" << level << " at " << position << " move " << moveNumber.value_or(1) << " moves " << moves;
        }
        // The same input has to give the same text again, whatever the first run and asInAGame
        // left behind.
        EXPECT_EQ(run({{"think", "Cpu" + std::to_string(level)}, input}).out, outcome.out) << level;
    }
}

TEST(Commands, ThinkAndTheMatchGamesEndARepetitionAsTheGameDoes) {
    const auto times = [](int count, const std::string& moves) {
        std::string repeated;
        for (int round = 0; round < count; ++round) repeated += ' ' + moves;
        return repeated;
    };
    // In the first game the promoted bishop checks on each move of the cycle, from 4c to 5b and
    // from 3c to 5a. The position after move 4 returns after moves 8, 12 and 16, and this fourth
    // occurrence ends the game against sente, so the winner is 1, gote. In the second game 3c3d
    // gives no check, because the pawn on 4c stands in between, so the fourth occurrence, after
    // moves 3, 7, 11 and 15, is only a draw.
    const struct {
        std::string moves;
        std::string verdict;
        GameEnding ending;
        std::optional<int> winner;
    } games[] = {
        {"7g7f 5a5b 8h3c+ 4c4d" + times(3, "3c4c 5b5a 4c3c 5a5b"), "sente loses for giving perpetual check",
         GameEnding::perpetualCheck, 1},
        {"7g7f 5c5d 8h3c+ 5a5b" + times(2, "3c3d 5b5a 3d3c 5a5b") + " 3c3d 5b5a 3d3c",
         "drawn by repetition",
         GameEnding::repetition,
         {}},
        {times(3, "2h3h 8b7b 3h2h 7b8b").substr(1), "drawn by repetition", GameEnding::repetition, {}},
    };
    const std::string start = "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1 moves ";
    OpeningBookManager::loadNow(JousekiData::shipped());
    for (const auto& game : games) {
        const std::vector<std::string> moves = TextFields::split(game.moves, ' ');
        const std::string last = moves.back();
        // Cuts the last move and the space before it. The shorter game has to be still open, which
        // shows that the ending comes at exactly the last move.
        const std::string before = game.moves.substr(0, game.moves.size() - last.size() - 1);

        const Outcome ended = run({{"think", "Cpu1"}, start + game.moves});
        EXPECT_NE(ended.status, 0) << game.moves;
        EXPECT_THAT(ended.errors, testing::HasSubstr("ended at \"" + last + "\", move " + std::to_string(moves.size()) +
                                                     ", " + game.verdict))
            << game.moves;
        EXPECT_EQ(run({{"think", "Cpu1"}, start + before}).status, 0) << before;

        std::vector<Te> opening;
        Kyokumen position = Kyokumen::startPosition();
        for (std::size_t ply = 0; ply < moves.size(); ++ply) {
            // The text is read against the board before Move changes it; even plies are sente's,
            // side 0.
            opening.push_back(moveOf(position, static_cast<int>(ply % 2), moves[ply]));
            position.Move(static_cast<int>(ply % 2), opening.back());
        }
        // The opening holds the whole game, so an equal move count shows that no move was added
        // after the ending and none of the opening was left unplayed.
        const SelfPlayGame played = playGame({}, {}, 1, {.opening = opening});
        EXPECT_EQ(played.moves.size(), moves.size()) << game.moves;
        EXPECT_EQ(played.ending, game.ending) << game.moves;
        EXPECT_EQ(played.winner, game.winner) << game.moves;
    }
}

TEST(Commands, LongMatesListsThePositionsOfGamesWhoseProvenMateIsLongerThanTheShortest) {
    const std::string games = run({{"source-games", "3", "5"}}).out;
    const Outcome listed = run({{"long-mates", "7"}, games});
    ASSERT_EQ(listed.status, 0) << listed.errors;
    std::vector<Kyokumen> reached;
    for (const std::string& game : TextFields::split(games, '\n')) {
        Kyokumen position = Kyokumen::startPosition();
        for (const Te& te : parseGame(game)) {
            // Pushed before the move, so the starting position is in the list and the final one of
            // a game is not.
            reached.push_back(position);
            position.Move(sideOf(te.koma), te);
        }
    }
    int positions = 0;
    for (const std::string& line : TextFields::split(listed.out, '\n')) {
        if (line.empty()) continue;
        ++positions;
        EXPECT_THAT(reached, testing::Contains(positionOf(line))) << line;
        // The full-width search finds the shortest mate.
        bool longer = false;
        for (const char* bound : {"3", "5", "7"}) {
            const std::vector<std::string> lengths = TextFields::split(run({{"mate", bound}, line}).out, ' ');
            // The first number is the mate found within the bound, or 0 for none: "3 7" counts as
            // longer, "3 3" and "0 0" do not. stoi stops at the line break that is still on the
            // second number.
            longer = longer || (std::stoi(lengths[0]) > 0 && std::stoi(lengths[0]) < std::stoi(lengths[1]));
        }
        EXPECT_TRUE(longer) << line;
    }
    // An empty list would pass the loop above without a single check.
    EXPECT_GT(positions, 0);
}

TEST(Commands, TheSeedDecidesTheSourceGames) {
    // The first number is the count of games and the second the seed: three lines come back, the
    // same each time for 5 and different for 6.
    const std::string games = run({{"source-games", "3", "5"}}).out;
    EXPECT_EQ(std::ranges::count(games, '\n'), 3);
    EXPECT_EQ(run({{"source-games", "3", "5"}}).out, games);
    EXPECT_NE(run({{"source-games", "3", "6"}}).out, games);
}

}  // namespace

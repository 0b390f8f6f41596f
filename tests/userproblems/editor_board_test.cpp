#include "shell/game_setting.h"
#include "tests/play/board/board_test.h"
#include "userproblems/editor/game_move_controller_up.h"

namespace {

/// The editor's board from the start position, noting how the repetition rule would end the game.
class AnyEditorBoard : public GameMoveControllerUP {
public:
    int GameEnd(int result, bool resignation, bool sennchite) override {
        if (!gameEnd && sennchite) {
            loser = result;
            movesAtEnd = gameTurn();
        }
        return GameMoveControllerUP::GameEnd(result, resignation, sennchite);
    }

    using GameMoveControllerUP::lastMoverChecksInARow;
    using GameMoveControllerUP::Matta;
    int loser = -2;
    int movesAtEnd = 0;

protected:
    void setUp() override {
        GameMoveControllerUP::setUp();
        BoardRewrite();
        TeBufUpdate();
    }
};

/// The editor's board as the composing screen has it, whose moves end nothing.
class ComposingBoard : public GameMoveControllerUP {
public:
    int GameEnd(int /*result*/, bool /*resignation*/, bool /*sennchite*/) override { return alreadyEnded; }

    using GameMoveControllerUP::maxTurn;

protected:
    void setUp() override {
        GameMoveControllerUP::setUp();
        BoardRewrite();
        TeBufUpdate();
    }
};

class EditorBoard : public BoardTest<AnyEditorBoard> {
protected:
    void start() {
        World::clear();
        GameSetting::firstPlayer = PlayerType::Player;
        GameSetting::laterPlayer = PlayerType::Player;
        screen = &World::add<AnyEditorBoard>();
        step();
    }

    /// Each move as 7776; the editor promotes nothing.
    void play(const std::vector<int>& moves) {
        for (const int te : moves) {
            ASSERT_EQ(screen->movesAtEnd, 0) << "before move " << screen->gameTurn() + 1;
            move(te / 100, te % 100);
        }
    }
};

std::vector<int> times(int count, const std::vector<int>& cycle, std::vector<int> moves = {}) {
    for (int round = 0; round < count; ++round) moves.insert(moves.end(), cycle.begin(), cycle.end());
    return moves;
}

TEST_F(EditorBoard, JudgesARepetitionByEveryMoveSinceTheFirstOccurrenceCountingTheFirstPosition) {
    constexpr int draw = -1;
    const struct {
        std::vector<int> opening;
        std::vector<int> cycle;
        int rounds;
        std::vector<int> last;
        int loser;
    } games[] = {
        // The bishop checks with every move, and White's quiet reply ends the game.
        {{7776, 5152, 8833, 4344}, {3343, 5251, 4333, 5152}, 3, {}, 0},
        // It checks with every other move, the last among them.
        {{7776, 5354, 8833, 5152}, {3334, 5251, 3433, 5152}, 2, {3334, 5251, 3433}, draw},
        {{}, {2838, 8272, 3828, 7282}, 3, {}, draw},
        // Black's rook alone steps aside and back, checking nobody: White, who made no move, gave no check either.
        {{}, {2838, 3828}, 3, {2838}, draw},
    };
    for (const auto& game : games) {
        start();
        std::vector<int> moves = times(game.rounds, game.cycle, game.opening);
        moves.insert(moves.end(), game.last.begin(), game.last.end());
        play(moves);
        EXPECT_EQ(screen->movesAtEnd, std::ssize(moves));
        EXPECT_EQ(screen->loser, game.loser) << moves.size();
    }
}

TEST_F(EditorBoard, AnUndoneMoveIsNoLongerCounted) {
    start();
    const std::vector<int> moves = times(3, {2838, 8272, 3828, 7282});
    play({moves.begin(), moves.end() - 2});
    screen->Matta();
    wait(1);
    ASSERT_EQ(screen->gameTurn(), 9);
    play({moves.end() - 3, moves.end() - 1});
    EXPECT_EQ(screen->movesAtEnd, 0);
    play({moves.back()});
    EXPECT_EQ(screen->movesAtEnd, 12);
    EXPECT_EQ(screen->loser, -1);
}

/// The turn does not pass on the editor's board, so a check is counted for the side whose piece gave it.
TEST_F(EditorBoard, CountsTheChecksInARowOfTheSideWhosePieceMoved) {
    const struct {
        std::vector<int> moves;
        int checks;
    } cases[] = {
        {{8258}, 1},              // White's rook checks Black's king
        {{8258, 5857}, 2},        // and, taking a pawn, checks it again
        {{8258, 5868}, 0},        // or steps aside
        {{7776, 8258, 5857}, 2},  // after a move of Black's
        {{8258, 7776}, 0},        // Black's quiet move
    };
    for (const auto& game : cases) {
        start();
        play(game.moves);
        EXPECT_EQ(screen->lastMoverChecksInARow(), game.checks) << testing::PrintToString(game.moves);
    }
}

TEST_F(EditorBoard, AnUndoMarksTheMoveBeforeTheOneTakenBack) {
    start();
    play({7776, 3334});
    EXPECT_THAT(marked(), testing::ElementsAre(33, 34));
    screen->Matta();
    wait(1);
    EXPECT_THAT(marked(), testing::ElementsAre(76, 77));
    screen->Matta();
    wait(1);
    EXPECT_THAT(marked(), testing::IsEmpty());
}

class ComposingOnTheBoard : public BoardTest<ComposingBoard> {};

TEST_F(ComposingOnTheBoard, AMovePastTheLimitIsShownAsAnyOther) {
    GameSetting::firstPlayer = PlayerType::Player;
    GameSetting::laterPlayer = PlayerType::Player;
    screen = &World::add<ComposingBoard>();
    step();
    screen->maxTurn = 1;
    move(77, 76);
    move(33, 34);
    EXPECT_THAT(marked(), testing::ElementsAre(33, 34));
    EXPECT_EQ(sfen(), "lnsgkgsnl/1r5b1/pppppp1pp/6p2/9/2P6/PP1PPPPPP/1B5R1/LNSGKGSNL b -");
}

}  // namespace

#pragma once

#include "tests/journeys/journey.h"

/// A player who starts and plays whole games.
class PlayingJourney : public Journey {
protected:
    void openSetUp() {
        reachTitle();
        tap("NormalTaikyoku");
        await("NormalTikyokuSetup");
    }

    void startGame() {
        tap("NormalGameStart");
        await("NormalGame");
    }

    void startAgainst(int level, bool moveFirst = true) {
        openSetUp();
        choose("cpuLevelDd", level);
        tap(moveFirst ? "senteType.first" : "senteType.second");
        startGame();
    }

    void startTwoPersons() {
        openSetUp();
        tap("battleType.second");
        startGame();
    }

    /// Each move as 7776.
    void play(std::initializer_list<int> moves) {
        for (const int move : moves) {
            square(move / 100);
            square(move % 100);
            wait(0.2);
        }
    }

    /// False when the game has ended instead.
    bool awaitTurnOf(int side) {
        while (sfen().find(side == 0 ? " b " : " w ") == std::string::npos && !shows("endDialog")) wait(1);
        return !shows("endDialog");
    }

    /// Five moves by both sides, with a promotion and a drop.
    void exchangeBishops() {
        play({7776, 3334, 8822});
        tap("promateYesButton");
        wait(0.2);
        play({3122});
        hand(0, "KA");
        square(45);
    }

    void resign() {
        tap("TouryouDialogOpen");
        tap("Resignation");
        wait(0.5);
    }
};

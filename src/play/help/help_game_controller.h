#pragma once

#include "play/board/game_controller_base.h"

/// The board of the help screen: one piece alone on the centre square, and every square it can move to.
class HelpGameController : public GameControllerBase {
public:
    void Initialize();
    void SelectKoma(KOMAINF komaInf);
    void DisplayUpdate();

protected:
    /// The help screen sets the board up itself.
    void setUp() override {}

private:
    void SetBoard();
    void SelectEffect(const BoardView::Reach& jug);

    KOMAINF selectKomaType = EMPTY;
    TeBuffer lastTeBuf;
    int lastTeNum = 0;
};

#pragma once

#include <vector>

#include "play/board/situation/situation_graph_dialog.h"

/// An evaluation bar that remembers what it showed at each move, and opens the graph of that.
class SituationManager_Oldver {
public:
    static constexpr int situationPointMax = 6000;
    static constexpr int situationPointLogMax = 5000;

    explicit SituationManager_Oldver(Bindable& screen);

    /// `value` is side 0's view of the position after `gameTurn` moves. The bar fills as the upper side gains.
    void SituationWrite(int value, int gameTurn, bool boardTurned);
    void SituationGraphWrite(int gameTurn);
    void SituationGraphDialogOpen(int gameTurn);

    Gauge situationBar;
    SituationGraphDialog situationGraphDialog;

private:
    std::vector<int> situationPointLog = std::vector<int>(situationPointLogMax);
};

#pragma once

#include "catalogue/tumeshogi_data.h"
#include "play/replay/kifu_play_set_up_manager.h"

/// A developer's screen that opens a position of any game on the server as a problem.
class TumeshogiSetUpManager : public KifuPlaySetUpManager {
public:
    TumeshogiSetUpManager() { load.hide(); }

    /// An input that is no number counts as 0.
    void LoadTumeshogiData();
    void LoadTumeshogiSuccess(const KifuData& data);
    /// Opens the problem screen, if it has ever been handed a game.
    static void TumeshogiGo();

protected:
    void goOn() override { TumeshogiGo(); }

private:
    TumeshogiData tumeshogiData;
    TextField turnField{*this, "turnField"};
    TextField teNumField{*this, "teNumField"};
    Button loadProblem{*this, "LoadTumeshogiData", [this] { LoadTumeshogiData(); }};
};

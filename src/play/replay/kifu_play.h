#pragma once

#include "play/replay/record_player.h"

/// Replays a saved or downloaded game, with an evaluation bar and its graph.
class KifuPlay : public RecordPlayer {
public:
    /// The game to replay, and the id last asked of the server.
    static inline std::optional<KifuData> kifuData;
    static inline int id = 0;

    KifuPlay();

protected:
    void open(const KifuData& record) override;

private:
    Button back{*this, "KifuSetUpScene", KifuSetUpScene};
    Button graph{*this, "SituationGraphDialogOpen", [this] { SituationGraphDialogOpen(); }};
};

#pragma once

#include "play/replay/kifu_play.h"
#include "play/replay/record_set_up.h"

/// Chooses the game to replay.
class KifuPlaySetUpManager : public RecordSetUp {
public:
    KifuPlaySetUpManager() : RecordSetUp({SceneName::KifuPlay, KifuPlay::kifuData, KifuPlay::id}) {}
};

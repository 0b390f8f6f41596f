#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/ai/player_type.h"
#include "engine/core/kifu_data.h"
#include "play/records/kifu_local_user_data.h"
#include "server/services/server_send.h"

/// The facts of a game, and the forms in which a record slot, the review and the server take them.
struct GameSummary {
    static constexpr int unfinished = -1;

    int count() const { return static_cast<int>(moves.size()); }

    KifuLocalUserData forSlot() const;
    KifuData forReview() const;
    Quill::WebService::KifuUpload forUpload() const;
    void ResultDataSend() const;

    std::array<PlayerType, 2> playerTypes{};
    std::vector<Te> moves;
    bool guidance = false;
    bool undoUsed = false;
    int outeCount = 0;
    /// The move count at the start of each mate, and its depth. The deepest is first.
    std::vector<std::pair<int, int>> checkmateList;
    int result = 0;           ///< A `GameResult`.
    int time = 0;             ///< Whole seconds.
    int unique = unfinished;  ///< Or a `KifuLocalUserData::Ending`.

private:
    /// The level chosen at set-up; -1 between two persons.
    int level() const;
    /// 1 when the computer moved first; 0 when a person did, so also between two persons. It follows the game's
    /// players, not the set-up's side, which a game between two persons does not use.
    int order() const { return playerTypes[0] != PlayerType::Player ? 1 : 0; }
    int playType() const { return guidance ? 0 : 1; }
    /// The three deepest mates, as "1_37_5,2_12_3".
    std::string checkmateText() const;
};

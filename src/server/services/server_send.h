#pragma once

#include <functional>
#include <string>

#include "engine/core/kifu_data.h"
#include "server/services/history.h"
#include "server/services/kifu_service.h"

namespace BoardGame {

/// Uploads finished games, unless `GameHandover::DataNotSend` is set, and fetches records back.
struct ServerSend {
    /// What the failure callback of a load gets.
    enum LoadFailure : int { NoRecord, UnplayableRecord };
    using Failure = std::function<void(int)>;

    /// The numbers are those of `History::Type::GameResult`.
    static void SendResult(const History::Numbers& numbers) { History::send(History::Type::GameResult, numbers); }
    static void SendTutorial(int int01) { History::send(History::Type::TutorialAnswer, {int01}); }
    static void Test() { History::send(History::Type::Test); }

    /// With `send` false the game goes out even while uploads are switched off.
    static void SendKifu(const Quill::WebService::KifuUpload& game, bool send = true);

    /// A record that reaches `success` has at least one move, and its moves can be played from the start position.
    static void LoadKifuDataFromId(int id, std::function<void(const KifuData&)> success, Failure failure = {});
    /// The record's move string alone, unchecked. Not an overload: a `guarded` callback would fit both.
    static void loadMoveStringFromId(int id, std::function<void(const std::string&)> success, Failure failure = {});
};

}  // namespace BoardGame

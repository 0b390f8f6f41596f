#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/utility.h"
#include "server/services/history_records.h"
#include "server/services/service_records.h"

namespace Quill::WebService {

/// The player's record and history on the game server, and what the server publishes.
/// An operation on the player's record fails at once, without a request, while there is no user id.
struct Service {
    using StageResultType = WebService::StageResultType;
    using UserHandler = Handler<WebService::User>;

    /// The reply of the last typed call that answers with the player; nothing after a failed one.
    static inline std::optional<WebService::User> User;

    // What the server publishes

    static Request LoadMain(const Handler<Main>& handler = {}, std::span<const int> id = {});
    static Request LoadDialog(const Handler<DialogJsonObject>& handler);
    /// `result` gets `DateTime()` when no time came.
    static Request LoadServerTime(Callback success, Callback failure, std::function<void(DateTime)> result);

    // The player

    static Request UserRegister(const UserHandler& handler);
    static Request UserRegister(const Wire::Text& countryCode, const Wire::Text& userName, int appVer,
                                const Wire::Text& model, const UserHandler& handler);

    static Request UserLogin(const UserHandler& handler);
    static Request UserLogin(const std::string& generateId, const UserHandler& handler);
    static Request UserLogin(const std::string& generateId, int appVer, const UserHandler& handler);
    /// As the player that a registration has just named, whose id and secret the store does not hold yet.
    static Request UserLogin(const std::string& generateId, const std::string& secret, const UserHandler& handler);

    /// `success` gets null for a reply that does not decode; `failure` always does, and leaves `User` as it is.
    static Request LoadUserStatus(Result<WebService::User> success, Result<WebService::User> failure = {});
    static Request LoadUserStatus(const std::string& generateId, Callbacks callbacks);

    static Request UpdateUserName(const Wire::Text& userName, const UserHandler& handler = {});
    static Request UpdateUserName(const std::string& generateId, const Wire::Text& userName,
                                  const UserHandler& handler);
    static Request UpdateCountryCode(const Wire::Text& countryCode, const UserHandler& handler = {});
    static Request UpdateCountryCode(const std::string& generateId, const Wire::Text& countryCode,
                                     const UserHandler& handler);

    /// The operation that sets one counter, of this player or of the one named.
    struct Counter {
        int index;

        Request operator()(int value, Callbacks callbacks = {}) const;
        Request operator()(const std::string& generateId, int value, Callbacks callbacks = {}) const;
    };

    /// Sets one of the player's counters, 1 to 10; another index does nothing. The game keeps the record slot last
    /// filled in 1, the stars in 2, the diamonds in 3 and the sakin in 4.
    static Request UpdateInt(int index, const std::string& generateId, int value, Callbacks callbacks = {});
    static constexpr Counter UpdateInt01{1};
    static constexpr Counter UpdateInt02{2};
    static constexpr Counter UpdateInt03{3};
    static constexpr Counter UpdateInt04{4};
    static constexpr Counter UpdateInt05{5};
    static constexpr Counter UpdateInt06{6};
    static constexpr Counter UpdateInt07{7};
    static constexpr Counter UpdateInt08{8};
    static constexpr Counter UpdateInt09{9};
    static constexpr Counter UpdateInt10{10};

    // History. Screens report their events through `History::send`.

    static Request InsertCommonHistory(const CommonHistory& event, Callbacks callbacks = {});
    /// What `InsertCommonHistory` posts, in order.
    static Wire::Pairs CommonHistoryPairs(const CommonHistory& event);
    static Request UpdateUserDailyHistory(Callbacks callbacks = {});
    static Request UpdateUserDailyHistory(const std::string& generateId, Callbacks callbacks);
    static Request AddStageHistoryPlay(const StagePlay& play, Callbacks callbacks = {});
    static Request UpdateStageHistoryContinue(int stageId, int stageVer, Callbacks callbacks = {});
};

}  // namespace Quill::WebService

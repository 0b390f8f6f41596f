#pragma once

#include <functional>
#include <optional>
#include <string>

#include "server/requests/json_controller.h"

namespace QB::AccountDeletion {

/// How a deletion that was not confirmed ended, as far as the device can tell.
enum class Failure {
    /// No server was reached, or the request could not be made: the account is as it was.
    NotSent,
    /// The server answered that it would not, or could not, delete the account: it is as it was.
    Refused,
    /// The request may have reached the server, which may have deleted the account; the answer did not come whole.
    Unknown,
};

/// What a request that did not succeed tells of the account. A server that no longer knows the player has deleted
/// them, so that answer is no failure and gives nothing.
std::optional<Failure> failureOf(Json::JsonConnectionStatus status, bool neverSent, int httpStatus,
                                 const std::string& replyError);

/// Gets how the deletion ended, and how the request failed.
using Failed = std::function<void(Failure, const Wire::Failure&)>;

/// Asks the server to delete this player's account. `success` also hears the answer that the player is not registered,
/// since the account is then gone. Without an address it calls `failure` at once and answers nothing.
std::optional<Json::JsonRequest> RequestAccountDelete(Json::Success<Json::JsonBase> success, Failed failure);

}  // namespace QB::AccountDeletion

#pragma once

#include <optional>

#include "server/requests/json_controller.h"

namespace QB::AccountDeletion {

/// Asks the server to delete this player's account. Without an address it calls `failure` at once and answers nothing.
std::optional<Json::JsonRequest> RequestAccountDelete(Json::Success<Json::JsonBase> success, Action failure);

}  // namespace QB::AccountDeletion

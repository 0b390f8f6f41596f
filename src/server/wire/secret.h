#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/http.h"

// The player's secret goes with every request that names the player, and appears in no log.

namespace Wire {

/// The form field that carries it, after all others.
inline constexpr std::string_view SecretField = "secret";

/// `form` with the player's secret added when one of its values is the player's id and it goes to the game server.
/// Both request layers send through here, so no operation can leave the secret out.
std::optional<Http::Form> withSecret(const std::string& url, std::optional<Http::Form> form);

/// What a log may show of a field's value or of a reply: the secret's value is blanked out.
std::string shownValue(const Http::Field& field);
std::string shownReply(std::string text);

}  // namespace Wire

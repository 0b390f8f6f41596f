#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/http.h"

// The player's secret goes only to the operations of the game server that check it, and appears in no log; nor does
// the device model, which proves a player from before there were secrets.

namespace Wire {

/// The form field that carries it, after all others.
inline constexpr std::string_view SecretField = "secret";

/// `form` with the player's secret added when one of its values is the player's id and it goes to an operation of the
/// game server that checks the secret. Both request layers send through here, so no operation can leave it out.
std::optional<Http::Form> withSecret(const std::string& url, std::optional<Http::Form> form);

/// What a log may show of a field's value or of a reply: the values of the secret and the model are blanked out, in
/// a reply wherever its JSON holds them. Of a reply that is not JSON, or is nested very deep, only its length shows.
std::string shownValue(const Http::Field& field);
std::string shownReply(std::string text);

}  // namespace Wire

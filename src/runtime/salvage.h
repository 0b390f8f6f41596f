#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

/// Reads what it can of a JSON object whose text may be damaged, one member at a time: a damaged value costs that
/// member only, and after damage to the text's shape the reading goes on at the next comma or line break.
namespace Salvage {

struct Object {
    nlohmann::json members = nlohmann::json::object();
    /// The keys whose values could not be read or were refused, in the order met; a key is named at most once.
    std::vector<std::string> dropped;
    /// The text was one whole object, and every member was taken.
    bool whole = false;
};

/// Takes the members for which `accept` holds. A key that is not valid UTF-8 is named with U+FFFD in `dropped`.
Object read(std::string_view text, const std::function<bool(const nlohmann::json&)>& accept);

}  // namespace Salvage

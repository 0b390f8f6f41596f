#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/http.h"

namespace Wire {

using Number = std::optional<int>;
using Text = std::optional<std::string>;

/// A field name and its value. An absent value sends no field; an empty text sends an empty one.
struct Pair {
    Pair(std::string_view field, int value);
    Pair(std::string_view field, std::optional<int> value);
    Pair(std::string_view field, const char* value);
    Pair(std::string_view field, std::string value);
    Pair(std::string_view field, std::optional<std::string> value);
    /// One field for each element, all under the same name. An absent element is sent empty.
    Pair(std::string_view field, const std::vector<std::optional<std::string>>& elements);

    std::string name;
    std::vector<std::string> values;
};

/// What a request posts, in order. Without any pair it goes out as a plain get.
using Pairs = std::vector<Pair>;

Pairs operator+(Pairs first, const Pairs& second);

/// Nothing for an empty list.
std::optional<Http::Form> toForm(const Pairs& pairs);

/// A post of `form`, or a plain get without one. A form that names the player also carries their secret.
std::shared_ptr<const Http::Transfer> send(const std::string& url, const std::optional<Http::Form>& form);

/// As "3_5"; empty for none.
std::string joinIds(std::span<const int> ids);

}  // namespace Wire

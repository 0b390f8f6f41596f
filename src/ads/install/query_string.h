#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QB {

struct QueryEntry {
    /// Missing for the parts that have no "=".
    std::optional<std::string> key;
    std::vector<std::string> values;

    bool operator==(const QueryEntry&) const = default;
};

/// One entry per key, in the order of first appearance.
using Query = std::vector<QueryEntry>;

/// A value is decoded first, so an encoded "+" also ends as a space and an encoded "," also separates values.
Query ParseQueryString(std::string_view query);

}  // namespace QB

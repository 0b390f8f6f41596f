/*
 * Splits a query string at "&", "=" and "," and groups the decoded values by key: "a=1,2&b=3&a=4"
 * gives a with 1, 2, 4 and b with 3.
 */
#include "ads/install/query_string.h"

#include <algorithm>
#include <charconv>

#include "runtime/text_fields.h"

namespace QB {
namespace {

/// The byte that `text` starts with if that is "%" and two hexadecimal digits.
std::optional<char> escapedByte(std::string_view text) {
    constexpr int hexadecimal = 16;
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Both digits must be read: "%4G" stops after the 4 and is no escape.
    if (std::from_chars(text.data() + 1, end, byte, hexadecimal).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string decode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto byte = escapedByte(text);
        // A "%" that starts no valid escape is kept as a plain character.
        decoded += byte.value_or(text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    std::ranges::replace(decoded, '+', ' ');
    return decoded;
}

}  // namespace

Query ParseQueryString(std::string_view query) {
    Query entries;
    for (const std::string& part : TextFields::split(query, '&')) {
        const std::vector<std::string> pieces = TextFields::split(part, '=');
        const auto key = pieces.size() > 1 ? std::optional(decode(pieces[0])) : std::nullopt;

        // Keys are compared after decoding. Parts without "=" share the one entry whose key is
        // missing.
        auto entry = std::ranges::find(entries, key, &QueryEntry::key);
        if (entry == entries.end()) entry = entries.insert(entry, {key, {}});
        for (std::string& value : TextFields::split(decode(pieces[key ? 1 : 0]), ',')) {
            entry->values.push_back(std::move(value));
        }
    }
    return entries;
}

}  // namespace QB

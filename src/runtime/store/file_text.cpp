#include "runtime/store/file_text.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "runtime/json_numbers.h"
#include "runtime/preferences.h"
#include "runtime/store/digest.h"

using nlohmann::json;

namespace FileText {

bool storable(const json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>().size() <= Preferences::longestText;
    return JsonNumbers::toInt(value) || JsonNumbers::toFloat(value);
}

std::string serialised(const json& value) {
    return value.dump(1, '\t', false, json::error_handler_t::replace);
}

std::string of(json& members, const json& own) {
    // The members are lent rather than copied: the store can hold megabytes.
    for (const auto& [key, value] : own.items()) members[key] = value;
    std::string text = serialised(members);
    for (const auto& [key, value] : own.items()) members.erase(key);
    const std::string member = "\"" + digestKey + "\": \"" + Digest::of(text) + '"';
    if (text == "{}") return "{\n\t" + member + "\n}";
    return text.insert(1, "\n\t" + member + ',');
}

namespace {

std::optional<std::uint32_t> digestValue(std::string_view hex) {
    std::uint32_t value = 0;
    const bool lower =
        std::ranges::all_of(hex, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (!lower || error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> mendOneBit(std::string_view text) {
    // The digest's member comes first: "{", this, the digest's 8 digits, `",`, and the rest of the text it is of.
    const std::string before = "\n\t\"" + digestKey + "\": \"";
    const std::string after = "\",";
    const std::size_t digitsAt = 1 + before.size(), restAt = digitsAt + 8 + after.size();
    if (text.size() <= restAt || (1 + text.size() - restAt) * 8 >= Digest::mendableBits) return std::nullopt;
    std::string rest = std::string(text.substr(0, 1)) + std::string(text.substr(restAt));
    const std::string_view digits = text.substr(digitsAt, 8);
    const auto written = [&](std::string_view digest) {
        return rest.substr(0, 1) + before + std::string(digest) + after + rest.substr(1);
    };
    const int headerBits = Digest::bitsApart(text.substr(1, before.size()), before) +
                           Digest::bitsApart(text.substr(digitsAt + 8, after.size()), after);
    const std::optional<std::uint32_t> wanted = digestValue(digits);
    if (headerBits == 1) {
        if (wanted && Digest::crc32(rest) == *wanted) return written(digits);
        return std::nullopt;
    }
    if (headerBits != 0) return std::nullopt;
    const std::string actual = Digest::of(rest);
    if (Digest::bitsApart(digits, actual) == 1) {
        // A digit that one changed bit damaged reads as no digit, or as one whose value is one bit off; a value further
        // off, as from 'b' to 'c', is as likely the digest of a text that two changed bits damaged.
        if (!wanted || std::popcount(*wanted ^ Digest::crc32(rest)) == 1) return written(actual);
        return std::nullopt;
    }
    if (!wanted) return std::nullopt;
    const std::optional<std::size_t> bit = Digest::oneBitTo(rest, *wanted);
    if (!bit) return std::nullopt;
    rest[*bit / 8] = static_cast<char>(rest[*bit / 8] ^ (1 << (*bit % 8)));
    return written(digits);
}

}  // namespace FileText

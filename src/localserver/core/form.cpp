/*
 * Reads the fields of a request by name and turns them into checked texts, numbers, dates, JSON
 * lists and records. Values are fetched through `raw`, which gives an empty text for an absent
 * field. Malformed input throws at once, whereas a text or number beyond its bound is kept in
 * `beyondBound` until `requireWithinBounds` throws it, so that call belongs after the reads.
 * `list` does not wait and refuses such a value itself.
 */
#include "localserver/core/form.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Backend {
namespace {

[[noreturn]] void refuse(const std::string& name, const std::string& fault) {
    throw Refusal(HttpStatus::BadRequest, name + " " + fault);
}

/// Each byte that begins a character counts one unit, and one that begins a character beyond the basic plane two.
std::size_t utf16Units(std::string_view text) {
    // Continuation bytes, 10xxxxxx, are skipped. "é" (C3 A9) gives 1 + 0 = 1 unit; an emoji (F0 9F
    // 98 80) gives 1 + 1 = 2, its surrogate pair.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }) +
           std::ranges::count_if(text, [](unsigned char byte) { return byte >= 0xF0; });
}

/// What is wrong with `value` for `bound`, if anything.
std::optional<std::string> faultWithin(const std::string& value, const TextBound& bound) {
    std::vector<std::string_view> parts{value};
    if (bound.separator != '\0') {
        parts.clear();
        // "a,b," split at commas gives "a", "b" and an empty last part, so it counts as three. An
        // empty value counts as one part.
        for (std::size_t start = 0;;) {
            const std::size_t end = value.find(bound.separator, start);
            parts.push_back(std::string_view(value).substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        if (parts.size() > bound.parts) {
            return "holds more than " + std::to_string(bound.parts) + " items joined by " + bound.separator;
        }
    }
    for (const std::string_view part : parts) {
        if (utf16Units(part) <= bound.units) continue;
        return std::string(parts.size() > 1 ? "holds an item longer than " : "is longer than ") +
               std::to_string(bound.units) + " characters";
    }
    return std::nullopt;
}

void requireText(const std::string& name, const std::string& value) {
    // A zero byte is valid UTF-8, so the check below would let it through.
    if (value.find('\0') != std::string::npos) refuse(name, "holds a zero byte");
    try {
        // Only the exception matters here: `dump` throws a `type_error` on invalid UTF-8, and its
        // text is dropped.
        nlohmann::json(value).dump();
    } catch (const nlohmann::json::type_error&) {
        refuse(name, "is not UTF-8");
    }
}

}  // namespace

const std::string& Form::raw(const std::string& name) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string absent;
    const auto field = fields.find(name);
    return field == fields.end() ? absent : field->second;
}

std::string Form::text(const std::string& name) const {
    const std::string& value = raw(name);
    if (const auto bound = bounds.find(name); bound != bounds.end()) {
        // `std::get` throws unless the variant holds a `TextBound`, so a field read as text must
        // not be bounded by a `Range`.
        if (const auto fault = faultWithin(value, std::get<TextBound>(bound->second))) noteBeyondBound(name, *fault);
    } else if (value.size() > MaxTextBytes) {
        throw Refusal(HttpStatus::TooLarge, name + " is longer than " + std::to_string(MaxTextBytes) + " bytes");
    }
    requireText(name, value);
    return value;
}

std::string Form::nonEmptyText(const std::string& name) const {
    if (raw(name).empty()) refuse(name, "is missing");
    return text(name);
}

int Form::number(const std::string& name, Range range) const {
    const std::string& digits = raw(name);
    if (digits.empty()) refuse(name, "is missing");
    const char* const end = digits.data() + digits.size();
    int value = 0;
    // `from_chars` takes no leading space or plus sign. "12a" stops before `end`, and 2147483648
    // sets `error`; both are refused.
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) refuse(name, "is not a 32-bit integer");
    // The caller's `range` is enforced at once, so the value returned always lies within it; the
    // field's own bound is only noted.
    if (value < range.least || value > range.most) refuse(name, "is out of range");
    if (const auto bound = bounds.find(name); bound != bounds.end()) {
        const Range& within = std::get<Range>(bound->second);
        if (value < within.least || value > within.most) {
            noteBeyondBound(name,
                            "must be from " + std::to_string(within.least) + " to " + std::to_string(within.most));
        }
    }
    return value;
}

int Form::numberOr(const std::string& name, int fallback, Range range) const {
    // The fallback serves only a field that was not sent; one sent empty is refused as missing.
    return has(name) ? number(name, range) : fallback;
}

void Form::requireWithinBounds() const {
    if (beyondBound) throw *beyondBound;
}

void Form::noteBeyondBound(const std::string& name, const std::string& fault) const {
    // The first fault stays, whatever later reads find.
    if (!beyondBound) beyondBound = Refusal(HttpStatus::BadRequest, name + " " + fault);
}

Date Form::date(const std::string& name) const {
    const std::optional<Date> date = Date::fromNumber(number(name));
    if (!date) refuse(name, "is not a date");
    return *date;
}

std::string Form::list(const std::string& name) const {
    const auto bound = bounds.find(name);
    if (bound == bounds.end() || !std::holds_alternative<TextBound>(bound->second) ||
        std::get<TextBound>(bound->second).separator == '\0') {
        // A mistake in the calling code rather than in the request, hence no `Refusal`.
        throw std::logic_error(name + " is read as a list without a bound");
    }
    const TextBound& within = std::get<TextBound>(bound->second);
    const std::string& value = raw(name);
    requireText(name, value);
    // Refused at once: every item would cost the handler's query its time.
    if (const auto fault = faultWithin(value, within)) refuse(name, *fault);
    nlohmann::json items = nlohmann::json::array();
    std::istringstream stream(value);
    // `getline` gives no item after a final separator: "a,,b," becomes ["a","","b"], and an empty
    // value becomes [].
    for (std::string item; std::getline(stream, item, within.separator);) items.push_back(item);
    return items.dump();
}

nlohmann::json Form::record(const std::vector<std::string>& numbers, const std::vector<std::string>& texts) const {
    nlohmann::json record = nlohmann::json::object();
    for (const std::string& name : numbers) {
        // A field that was not sent gets no key at all, rather than a null or a zero.
        if (has(name)) record[name] = number(name);
    }
    for (const std::string& name : texts) {
        if (has(name)) record[name] = text(name);
    }
    return record;
}

std::string numbered(const std::string& stem, int index) {
    // Pads to two digits only: 7 gives "07", 10 gives "10" and 100 gives "100".
    return stem + (index < 10 ? "0" : "") + std::to_string(index);
}

std::vector<std::string> numberedUpTo(const std::string& stem, int count, std::initializer_list<std::string> others) {
    std::vector<std::string> names;
    // Counts from 1, so a `count` of 0 leaves just `others`.
    for (int index = 1; index <= count; ++index) names.push_back(numbered(stem, index));
    names.insert(names.end(), others);
    return names;
}

}  // namespace Backend

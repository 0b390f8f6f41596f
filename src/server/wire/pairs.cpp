/*
 * Turns named values into the form of a request and sends it. A Pair holds no, one or several
 * values, and toForm writes one form field for each, so a pair without values vanishes.
 */
#include "server/wire/pairs.h"

#include <utility>

#include "server/wire/secret.h"

namespace Wire {

Pair::Pair(std::string_view field, int value) : Pair(field, std::to_string(value)) {}

Pair::Pair(std::string_view field, std::optional<int> value) : name(field) {
    if (value) values.push_back(std::to_string(*value));
}

// A literal converts equally well to std::string and to its optional, so without this overload the
// call would be ambiguous. `value` must not be null.
Pair::Pair(std::string_view field, const char* value) : Pair(field, std::string(value)) {}

Pair::Pair(std::string_view field, std::string value) : name(field), values{std::move(value)} {}

Pair::Pair(std::string_view field, std::optional<std::string> value) : name(field) {
    if (value) values.push_back(std::move(*value));
}

Pair::Pair(std::string_view field, const std::vector<std::optional<std::string>>& elements) : name(field) {
    // A missing element becomes an empty string to keep the others in position: "a", none, "c"
    // gives three fields.
    for (const auto& element : elements) values.push_back(element.value_or(""));
}

Pairs operator+(Pairs first, const Pairs& second) {
    // Appends without merging, so a name in both lists is sent twice.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::optional<Http::Form> toForm(const Pairs& pairs) {
    // No pairs means no form, whereas pairs that all lack values give an empty form.
    if (pairs.empty()) return std::nullopt;
    Http::Form form;
    for (const Pair& pair : pairs) {
        for (const std::string& value : pair.values) form.push_back({pair.name, value});
    }
    return form;
}

std::shared_ptr<const Http::Transfer> send(const std::string& url, const std::optional<Http::Form>& form) {
    std::optional<Http::Form> sent = withSecret(url, form);
    // The choice between POST and GET rests on what withSecret returns, not on `form`.
    return sent ? Http::post(url, std::move(*sent)) : Http::get(url);
}

std::string joinIds(std::span<const int> ids) {
    std::string joined;
    // The ids 3 and 7 give "3_7"; an empty span gives an empty string.
    for (const int id : ids) joined += (joined.empty() ? "" : "_") + std::to_string(id);
    return joined;
}

}  // namespace Wire

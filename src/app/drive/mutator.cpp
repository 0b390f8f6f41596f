/*
 * Makes input that is nearly right. JSON is mostly parsed, changed at a few values and written out
 * again, while other text is changed at its bytes. The two ways lead into each other: a string
 * within JSON can go back through `damage`, so JSON held in a string is damaged as JSON too. Every
 * choice draws on the one seeded engine, so adding a draw shifts all later ones.
 */
#include "app/drive/mutator.h"

#include <array>
#include <limits>

using nlohmann::json;

std::string Mutator::oddText() {
    static const std::array<std::string, 18> texts{
        "",          " ",         "0",    "-1",         "7",        "99999999999999999999",
        "詰将棋",    "将棋😀𠮷",   "<b>x", "a,b_c",      "%s%n%00",  "'; DROP TABLE users; --",
        "{\"a\":[}", "../../etc", "\\\"", "two\nlines", "Habu fan", std::string(700, 'W'),
    };
    return pick(texts);
}

std::string Mutator::damageBytes(std::string text) {
    constexpr std::string_view letters = "0123456789,_-+*/ \"{}[]FUKYOpPkK\n\xff\xe8";
    for (std::size_t edits = 1 + below(3); edits > 0; --edits) {
        const std::size_t at = below(text.size());
        const std::size_t span = 1 + below(12);
        const std::size_t way = below(8);
        if (way == 0) {
            text.resize(at);
        } else if (way == 1) {
            text.erase(at, span);
        } else if (way == 2) {
            text.insert(at, text.substr(below(text.size()), span));
        } else if (way == 3) {
            text.insert(at, oddText());
        } else {
            // Ways 4 to 7, half of the edits, swap one byte. In an empty text `at` is 0, and a
            // byte is added instead.
            text.replace(at, 1, 1, pick(letters));
        }
    }
    return text;
}

json Mutator::damageValues(json value) {
    for (std::size_t edits = 1 + below(4); edits > 0; --edits) damageOneValue(value);
    return value;
}

void Mutator::damageOneValue(json& value) {
    using Limits = std::numeric_limits<int>;
    static const json numbers{0, 1, -1, 2, 15, 1000, 99999, Limits::max(), Limits::min()};
    static const json misfits = json::parse(R"([null, true, 1e300, -0.5, 9223372036854775807, "x", [], [null], {}])");

    // Mostly goes one level down; one time in 12 it stops here, and the whole container becomes a
    // misfit, as an empty one does.
    if (value.is_structured() && !value.empty() && !oneIn(12)) {
        const auto member = std::next(value.begin(), static_cast<std::ptrdiff_t>(below(value.size())));
        if (oneIn(8)) {
            value.erase(member);
        } else {
            damageOneValue(*member);
        }
    } else if (value.is_number() && !oneIn(4)) {
        value = pick(numbers);
    } else if (value.is_string() && !oneIn(4)) {
        value = oneIn(3) ? oddText() : damage(value.get<std::string>());
    } else {
        value = pick(misfits);
    }
}

std::string Mutator::damage(const std::string& text) {
    const json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_structured() || oneIn(8)) return damageBytes(text);
    // Damaged strings may no longer be UTF-8, and `dump` would throw on them without `replace`.
    return damageValues(parsed).dump(-1, ' ', false, json::error_handler_t::replace);
}

#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "localserver/core/calendar.h"
#include "localserver/core/http_message.h"

namespace Backend {

/// The most bytes that a text field without a bound may hold.
inline constexpr std::size_t MaxTextBytes = 1024;

/// The values that a number field may hold, both ends included.
struct Range {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

inline constexpr Range NotNegative{.least = 0};
inline constexpr Range ZeroOrOne{0, 1};

/// The most that a text may hold, in UTF-16 units, as the game counts the length of what a player types. A list
/// joined by `separator` may hold at most `parts` items, each of at most `units`.
struct TextBound {
    std::size_t units = 0;
    char separator = '\0';
    std::size_t parts = 1;
};

/// What the game's own fields and rules let a request of one operation hold, by field name.
using FieldBounds = std::map<std::string, std::variant<TextBound, Range>, std::less<>>;

/// Checked access to the fields of a request. A missing, malformed or oversized field throws a `Refusal` that names
/// it. A field beyond its bound is given as it is, and noted for `requireWithinBounds`: so a request is refused for
/// who sent it before it is for what it holds.
class Form {
public:
    explicit Form(const Fields& fields, const FieldBounds& bounds = {}) : fields(fields), bounds(bounds) {}

    bool has(const std::string& name) const { return fields.contains(name); }

    /// Valid UTF-8 within the field's bound, or `MaxTextBytes` without one; empty when the field was not sent.
    std::string text(const std::string& name) const;
    std::string nonEmptyText(const std::string& name) const;

    /// Within both `range` and the field's bound.
    int number(const std::string& name, Range range = {}) const;
    int numberOr(const std::string& name, int fallback, Range range = {}) const;

    /// A day sent as yyyyMMdd.
    Date date(const std::string& name) const;

    /// Throws the `Refusal` for the first field that was read beyond its bound.
    void requireWithinBounds() const;

    /// The items of a list, joined by the separator of the field's bound, as a JSON array, which SQL takes as one
    /// value through `json_each(?)`. Refuses a list beyond its bound at once.
    std::string list(const std::string& name) const;

    /// Those of the named fields that were sent, as a record for the columns of the same names.
    nlohmann::json record(const std::vector<std::string>& numbers, const std::vector<std::string>& texts) const;

private:
    const std::string& raw(const std::string& name) const;

    void noteBeyondBound(const std::string& name, const std::string& fault) const;

    const Fields& fields;
    const FieldBounds& bounds;
    mutable std::optional<Refusal> beyondBound;
};

/// As "int07" for ("int", 7).
std::string numbered(const std::string& stem, int index);

/// The names `stem`01 to `stem``count`, followed by `others`.
std::vector<std::string> numberedUpTo(const std::string& stem, int count,
                                      std::initializer_list<std::string> others = {});

}  // namespace Backend

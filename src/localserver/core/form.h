#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "localserver/core/calendar.h"
#include "localserver/core/http_message.h"

namespace Backend {

/// The most bytes that a text field may hold.
enum class Length : std::size_t { Line = 1024, Paragraph = 4096, Document = 16384 };

/// The values that a number field may hold, both ends included.
struct Range {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

inline constexpr Range NotNegative{.least = 0};
inline constexpr Range ZeroOrOne{0, 1};

/// Checked access to the fields of a request. A missing, malformed or oversized field throws a `Refusal` that names it.
class Form {
public:
    explicit Form(const Fields& fields) : fields(fields) {}

    bool has(const std::string& name) const { return fields.contains(name); }

    /// Valid UTF-8; empty when the field was not sent.
    std::string text(const std::string& name, Length length = Length::Line) const;
    std::string nonEmptyText(const std::string& name, Length length = Length::Line) const;

    int number(const std::string& name, Range range = {}) const;
    int numberOr(const std::string& name, int fallback, Range range = {}) const;

    /// A day sent as yyyyMMdd.
    Date date(const std::string& name) const;

    /// The items of a joined list as a JSON array, which SQL takes as one value through `json_each(?)`.
    std::string list(const std::string& name, char separator) const;

    /// Those of the named fields that were sent, as a record for the columns of the same names.
    nlohmann::json record(const std::vector<std::string>& numbers, const std::vector<std::string>& texts,
                          Length length = Length::Line) const;

private:
    const std::string& raw(const std::string& name) const;

    const Fields& fields;
};

/// As "int07" for ("int", 7).
std::string numbered(const std::string& stem, int index);

/// The names `stem`01 to `stem``count`, followed by `others`.
std::vector<std::string> numberedUpTo(const std::string& stem, int count,
                                      std::initializer_list<std::string> others = {});

}  // namespace Backend

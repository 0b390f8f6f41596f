#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/date_time.h"

/// Lists the fields of a record that are read from JSON, each from the member of its own name. A field is a bool, an
/// int, a text, a `DateTime`, another record, or an optional or a vector of those.
#define WIRE_FIELDS(...)                                 \
    template <class Reader>                              \
    void readFields(const Reader& reader) {              \
        reader.readMembers(#__VA_ARGS__, {__VA_ARGS__}); \
    }

/// The same for a record that adds fields to those of `Base`.
#define WIRE_FIELDS_WITH(Base, ...)                      \
    template <class Reader>                              \
    void readFields(const Reader& reader) {              \
        Base::readFields(reader);                        \
        reader.readMembers(#__VA_ARGS__, {__VA_ARGS__}); \
    }

namespace Wire {

class Reader;

template <class T>
void fillField(const Reader& reader, void* field);

/// A field of any readable type. Erasing the type keeps the JSON library out of the records' headers.
struct Slot {
    template <class T>
    requires(!std::same_as<const T, const Slot>) Slot(T& field) : target(&field), fill(fillField<T>) {}

    void* target;
    void (*fill)(const Reader& reader, void* target);
};

/// Reads one JSON value into a field. A member that is missing or null leaves its field as it was.
class Reader {
public:
    /// False when the text is not JSON or a value does not fit its field; `into` may then be partly filled.
    static bool decode(std::string_view text, const Slot& into);
    static bool decodeValue(const nlohmann::json& value, const Slot& into);

    /// `names` are those of `fields`, separated by commas.
    void readMembers(std::string_view names, std::initializer_list<Slot> fields) const;

    void read(bool& field) const;
    void read(int& field) const;
    void read(std::string& field) const;
    void read(DateTime& field) const;

    template <class T>
    void read(std::optional<T>& field) const {
        if (!isNull()) read(field.emplace());
    }

    /// Null rows are dropped.
    template <class Row>
    void read(std::vector<Row>& rows) const {
        forEachElement([&rows](const Reader& element) {
            if (!element.isNull()) element.read(rows.emplace_back());
        });
    }

    /// For lists whose positions have a meaning: a null row keeps its place.
    template <class Row>
    void read(std::vector<std::optional<Row>>& rows) const {
        forEachElement([&rows](const Reader& element) { element.read(rows.emplace_back()); });
    }

    template <class Record>
    void read(Record& record) const {
        record.readFields(*this);
    }

private:
    Reader(const nlohmann::json& value, bool& fits) : value_(value), fits_(fits) {}

    bool isNull() const;
    /// Notes a value that does not fit its field. Answers `condition`.
    bool expect(bool condition) const;
    void forEachElement(const std::function<void(const Reader&)>& visit) const;

    const nlohmann::json& value_;
    bool& fits_;
};

template <class T>
void fillField(const Reader& reader, void* field) {
    reader.read(*static_cast<T*>(field));
}

/// Both request layers take a reply for JSON only if it starts with "{" and ends with "}", untrimmed.
inline bool looksLikeObject(std::string_view text) {
    return text.starts_with('{') && text.ends_with('}');
}

}  // namespace Wire

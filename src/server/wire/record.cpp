/*
 * Fills typed fields from a JSON value, walking both together. One decode owns a single flag, and
 * the Readers made beneath it share that flag by reference, so a misfit at any depth makes the
 * whole decode answer false while the remaining fields are still read. A record passes its member
 * names as one text, matched to its slots by position.
 */
#include "server/wire/record.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace Wire {
namespace {

/// Takes the first name off a list such as "id, name".
std::string_view takeName(std::string_view& names) {
    // From "id, name" the first call gives "id" and leaves ", name"; the second skips the
    // separator and gives "name". The list must still hold a name, as remove_prefix may not go
    // past the end.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

bool holdsInt(const nlohmann::json& value) {
    // Unsigned values are tested first because they count as integers too: 18446744073709551615
    // read as a signed number would be -1 and seem to fit.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

bool Reader::decode(std::string_view text, const Slot& into) {
    const auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    return !value.is_discarded() && decodeValue(value, into);
}

bool Reader::decodeValue(const nlohmann::json& value, const Slot& into) {
    bool fits = true;
    into.fill(Reader(value, fits), into.target);
    return fits;
}

void Reader::readMembers(std::string_view names, std::initializer_list<Slot> fields) const {
    if (!expect(value_.is_object())) return;
    for (const Slot& field : fields) {
        // The name is taken even when the member is missing, which keeps names and fields in step.
        const auto member = value_.find(takeName(names));
        if (member != value_.end() && !member->is_null()) field.fill(Reader(*member, fits_), field.target);
    }
}

void Reader::read(bool& field) const {
    if (expect(value_.is_boolean())) field = value_.get<bool>();
}

void Reader::read(int& field) const {
    if (expect(holdsInt(value_))) field = value_.get<int>();
}

void Reader::read(std::string& field) const {
    if (expect(value_.is_string())) field = value_.get<std::string>();
}

void Reader::read(DateTime& field) const {
    std::string text;
    read(text);
    // Also reached after a value that is no text, which the call above has already noted.
    if (text.empty()) return;
    const std::optional<DateTime> time = DateTime::parse(text);
    if (expect(time.has_value())) field = *time;
}

bool Reader::isNull() const {
    return value_.is_null();
}

bool Reader::expect(bool condition) const {
    // A misfit is never cleared, yet the answer is about this value alone, so good fields after a
    // bad one are still filled.
    fits_ = fits_ && condition;
    return condition;
}

void Reader::forEachElement(const std::function<void(const Reader&)>& visit) const {
    if (!expect(value_.is_array())) return;
    for (const nlohmann::json& element : value_) visit(Reader(element, fits_));
}

}  // namespace Wire

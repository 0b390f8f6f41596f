#include "localserver/core/form.h"

#include <charconv>
#include <sstream>

namespace Backend {
namespace {

[[noreturn]] void refuse(const std::string& name, const std::string& fault) {
    throw Refusal(HttpStatus::BadRequest, name + " " + fault);
}

void requireText(const std::string& name, const std::string& value) {
    if (value.find('\0') != std::string::npos) refuse(name, "holds a zero byte");
    try {
        nlohmann::json(value).dump();
    } catch (const nlohmann::json::type_error&) {
        refuse(name, "is not UTF-8");
    }
}

}  // namespace

const std::string& Form::raw(const std::string& name) const {
    static const std::string absent;
    const auto field = fields.find(name);
    return field == fields.end() ? absent : field->second;
}

std::string Form::text(const std::string& name, Length length) const {
    const std::string& value = raw(name);
    const auto limit = static_cast<std::size_t>(length);
    if (value.size() > limit) {
        throw Refusal(HttpStatus::TooLarge, name + " is longer than " + std::to_string(limit) + " bytes");
    }
    requireText(name, value);
    return value;
}

std::string Form::nonEmptyText(const std::string& name, Length length) const {
    if (raw(name).empty()) refuse(name, "is missing");
    return text(name, length);
}

int Form::number(const std::string& name, Range range) const {
    const std::string digits = nonEmptyText(name);
    const char* const end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) refuse(name, "is not a 32-bit integer");
    if (value < range.least || value > range.most) refuse(name, "is out of range");
    return value;
}

int Form::numberOr(const std::string& name, int fallback, Range range) const {
    return has(name) ? number(name, range) : fallback;
}

Date Form::date(const std::string& name) const {
    const std::optional<Date> date = Date::fromNumber(number(name));
    if (!date) refuse(name, "is not a date");
    return *date;
}

std::string Form::list(const std::string& name, char separator) const {
    requireText(name, raw(name));
    nlohmann::json items = nlohmann::json::array();
    std::istringstream stream(raw(name));
    for (std::string item; std::getline(stream, item, separator);) items.push_back(item);
    return items.dump();
}

nlohmann::json Form::record(const std::vector<std::string>& numbers, const std::vector<std::string>& texts,
                            Length length) const {
    nlohmann::json record = nlohmann::json::object();
    for (const std::string& name : numbers) {
        if (has(name)) record[name] = number(name);
    }
    for (const std::string& name : texts) {
        if (has(name)) record[name] = text(name, length);
    }
    return record;
}

std::string numbered(const std::string& stem, int index) {
    return stem + (index < 10 ? "0" : "") + std::to_string(index);
}

std::vector<std::string> numberedUpTo(const std::string& stem, int count, std::initializer_list<std::string> others) {
    std::vector<std::string> names;
    for (int index = 1; index <= count; ++index) names.push_back(numbered(stem, index));
    names.insert(names.end(), others);
    return names;
}

}  // namespace Backend

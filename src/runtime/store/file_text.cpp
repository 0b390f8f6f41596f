#include "runtime/store/file_text.h"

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

}  // namespace FileText

#include "runtime/settings.h"

#include <nlohmann/json.hpp>

#include "runtime/files.h"

using nlohmann::json;

namespace Settings {
namespace {

json shipped() {
    return json::parse(Files::read(Files::asset("settings.json")).value_or("{}"));
}

json& current() {
    static json settings = shipped();
    return settings;
}

}  // namespace

bool load(const std::filesystem::path& file) {
    current() = shipped();
    const json patch = json::parse(Files::read(file).value_or("{}"), nullptr, false);
    if (patch.is_object()) apply(patch);
    return patch.is_object();
}

void apply(const json& patch) {
    current().merge_patch(patch);
}

const json& value(std::string_view path) {
    static const json absent;
    const json* node = &current();
    while (true) {
        const std::size_t dot = path.find('.');
        const auto member = node->find(std::string(path.substr(0, dot)));
        if (member == node->end()) return absent;
        node = &*member;
        if (dot == std::string_view::npos) return *node;
        path.remove_prefix(dot + 1);
    }
}

std::string text(std::string_view path, const std::string& fallback) {
    const json& found = value(path);
    return found.is_string() ? found.get<std::string>() : fallback;
}

int number(std::string_view path, int fallback) {
    const json& found = value(path);
    return found.is_number_integer() ? found.get<int>() : fallback;
}

bool flag(std::string_view path, bool fallback) {
    const json& found = value(path);
    return found.is_boolean() ? found.get<bool>() : fallback;
}

}  // namespace Settings

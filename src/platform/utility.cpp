/*
 * Checks stored registration values against the server's form, and picks the device id from the
 * first source that has one.
 */
#include "platform/utility.h"

#include <algorithm>
#include <nlohmann/json.hpp>

bool Utility::inServerForm(std::string_view text) {
    constexpr std::size_t digits = 32;
    return text.size() == digits &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

Preferences::Unit Utility::registration() {
    const auto plausible = [](const nlohmann::json& together) {
        const auto text = [&](const std::string& key) {
            // A missing or non-text entry becomes "?", which `inServerForm` rejects. A secret of
            // the wrong type therefore fails the check, while an absent or empty one passes.
            const auto found = together.find(key);
            return found != together.end() && found->is_string() ? found->get<std::string>() : std::string(1, '?');
        };
        const std::string secret = together.contains(SecretKey.key()) ? text(SecretKey.key()) : "";
        return inServerForm(text(GenerateIdKey.key())) && (secret.empty() || inServerForm(secret));
    };
    return {.keys = {.names = {GenerateIdKey.key(), SecretKey.key()}},
            .digestKey = "#crc32-registration",
            .plausible = plausible,
            .lost = [] { RegistrationLost = true; }};
}

std::string Utility::DeviceId() {
    for (const auto source : {UserData::DeviceId, UserData::MacAddress}) {
        // A failed call and an empty text both lead on to the next source, so the stored id counts
        // only when neither yields anything.
        if (const Text id = source(); id && !id->empty()) return *id;
    }
    return storedDeviceId;
}

void Utility::setDeviceId(const std::string& id) {
    storedDeviceId = id;
    Preferences::save();
}

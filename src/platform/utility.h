#pragma once

#include <string>
#include <string_view>

#include "platform/android/user_data.h"
#include "runtime/preferences.h"

/// The facts about the player and the device that requests and country-dependent settings need.
class Utility {
    using UserData = Quill::Android::UserData;

public:
    using Text = UserData::Text;

    /// Where the user id is kept; start-up knows it under the same name.
    static inline const Saved<std::string> GenerateIdKey{"GenerateIdKeySave"};
    static inline const Saved<std::string> LocalGenerateId{"LocalGenerateIdSave"};

    /// The user id that the server issued; empty before registration.
    static std::string GenerateId() { return GenerateIdKey; }
    static void setGenerateId(const Text& id) { GenerateIdKey = id.value_or(""); }

    /// What proves to the server that a request naming the user id comes from this player. It came with the id, or
    /// with a later login for an id from before there were secrets; empty when the server gave none. Never shown.
    static inline const Saved<std::string> SecretKey{"SecretKeySave"};
    static std::string Secret() { return SecretKey; }
    static void setSecret(const std::string& secret) { SecretKey = secret; }

    /// Whether the text has the form of the ids and secrets that the server issues: 32 lower-case hexadecimal digits.
    static bool inServerForm(std::string_view text);
    /// The id and the secret, which are of use only together. Of two copies that no digest vouches for, one whose id
    /// or secret is not in the server's form never beats one whose are; an empty secret is one that the server gave
    /// none of.
    static Preferences::Unit registration();
    /// Set when the store was opened on copies whose registration damage took, until a registration is kept in its
    /// place or a login of the id kept is answered: an id that then cannot be read was the player's, and a
    /// registration made in its place is a new account instead of theirs, also at a start after the one that found
    /// the damage, as after one with no server to reach.
    static inline const Saved<bool> RegistrationLost{"RegistrationLostSave"};

    static int VersionCode() { return UserData::VersionCode(); }
    static Text VersionName() { return UserData::VersionName(); }

    static Text CountryCode() { return UserData::CountryCode(); }
    static Text CountryCodeSim() { return UserData::CountryCodeSim(); }
    static Text CountryCodeSimOrLanguage() { return UserData::CountryCodeSimOrLanguage(); }
    /// By the device's country; neither the SIM card nor the language of the interface counts.
    static bool Japanese() { return UserData::IsJapanese(); }
    static bool Chinese() { return UserData::countryIs("cn"); }

    /// The phone's id, failing that its MAC address, failing that what `setDeviceId` stored.
    static std::string DeviceId();
    static void setDeviceId(const std::string& id);
    static Text DeviceModel() { return UserData::DeviceModel(); }
    static Text AdvertisingId() { return UserData::AdvertisingId(); }

    static Text SaveStorageDirectory() { return UserData::SaveStorageDirectory(); }
    static Text GetDatabasesDirectory(const std::string& dbName) { return UserData::GetDatabasesDirectory(dbName); }

private:
    static inline const Saved<std::string> storedDeviceId{"Utility.DeviceIdKey"};
};

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/android_bridge.h"

namespace Quill::Android {

/// What the phone knows of itself and of the app. A text is empty when the phone's class cannot be reached, and
/// missing when the call fails.
class UserData {
public:
    using Text = AndroidBridge::Text;

    struct Unreachable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* ClassName = "com.quillbrook.utility.UserData";
    static constexpr bool Skip = false;

    static Text CountryCode();
    static Text CountryCodeSim();
    /// The SIM card's country, failing that the device's.
    static Text CountryCodeSimOrLanguage();
    static bool IsJapanese() { return countryIs("jp"); }
    /// Compares the device's country, in either case, with a code in lower case.
    static bool countryIs(std::string_view code);

    static Text AdvertisingId();
    static Text DeviceId();
    static Text DeviceModel();
    static Text MacAddress();

    static Text PackageName();
    /// -1 when the class cannot be reached, 0 when the call fails.
    static int VersionCode();
    static Text VersionName();

    static Text ExternalStorageDirectory();
    static Text SaveStorageDirectory();
    static Text GetDatabasesDirectory(const std::string& dbName);

    static bool IsExistApplicationFromApplicationName(const std::string& applicationName);
    static bool IsExistApplicationFromPackageName(const std::string& packageName);

    /// Calls any method of the class. Throws `Unreachable` when the phone does not have the class.
    template <class Result = void, class... Values>
    static Result CallStatic(const std::string& methodName, const Values&... args) {
        return AJC().call<Result>(methodName, args...);
    }

private:
    static AndroidBridge::Handle AJC();
};

}  // namespace Quill::Android

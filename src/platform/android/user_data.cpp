#include "platform/android/user_data.h"

#include <algorithm>
#include <cctype>

namespace Quill::Android {

namespace {

template <class Result, class... Values>
Result ask(Result whenUnreachable, const std::string& methodName, const Values&... args) {
    try {
        return UserData::CallStatic<Result>(methodName, args...);
    } catch (const UserData::Unreachable&) {
        return whenUnreachable;
    }
}

template <class... Values>
UserData::Text askText(const std::string& methodName, const Values&... args) {
    return ask<UserData::Text>("", methodName, args...);
}

}  // namespace

AndroidBridge::Handle UserData::AJC() {
    const auto handle = AndroidBridge::Handle::ofClass(ClassName);
    if (!handle) throw Unreachable(ClassName);
    return *handle;
}

UserData::Text UserData::CountryCodeSimOrLanguage() {
    const Text sim = CountryCodeSim();
    return sim && !sim->empty() ? sim : CountryCode();
}

bool UserData::countryIs(std::string_view code) {
    return std::ranges::equal(CountryCode().value_or(""), code, {}, [](unsigned char c) { return std::tolower(c); });
}

UserData::Text UserData::CountryCode() {
    return askText("getCountryCode");
}

UserData::Text UserData::CountryCodeSim() {
    return askText("getCountryCodeSim");
}

UserData::Text UserData::AdvertisingId() {
    return askText("getAdvertisingId");
}

UserData::Text UserData::DeviceId() {
    return askText("getDeviceId");
}

UserData::Text UserData::DeviceModel() {
    return askText("getDeviceModel");
}

UserData::Text UserData::MacAddress() {
    return askText("getMacAddress");
}

UserData::Text UserData::PackageName() {
    return askText("getPackageName");
}

UserData::Text UserData::VersionName() {
    return askText("getVersionName");
}

UserData::Text UserData::ExternalStorageDirectory() {
    return askText("getExternalStorageDirectory");
}

UserData::Text UserData::SaveStorageDirectory() {
    return askText("getSaveStorageDirectory");
}

UserData::Text UserData::GetDatabasesDirectory(const std::string& dbName) {
    return askText("getDatabasesDirectory", dbName);
}

int UserData::VersionCode() {
    return ask(-1, "getVersionCode");
}

bool UserData::IsExistApplicationFromApplicationName(const std::string& applicationName) {
    return ask(false, "isExistApplicationFromApplicationName", applicationName);
}

bool UserData::IsExistApplicationFromPackageName(const std::string& packageName) {
    return ask(false, "isExistApplicationFromPackageName", packageName);
}

}  // namespace Quill::Android

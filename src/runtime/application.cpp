/*
 * Works out facts about the app and device from uname, the host's locale and the data folder, and
 * passes most of them through settingOr, where a setting can replace them. Nothing but the
 * language table is kept between calls.
 */
#include "runtime/application.h"

#include <sys/utsname.h>

#include <map>
#include <random>
#include <string_view>

#include "runtime/files.h"
#include "runtime/host.h"
#include "runtime/settings.h"

namespace {

std::string settingOr(std::string_view path, const std::string& fallback) {
    const std::string setting = Settings::text(path);
    return setting.empty() ? fallback : setting;
}

utsname machine() {
    // Zeroed first, so that every field reads as an empty text if uname fails.
    utsname facts{};
    uname(&facts);
    return facts;
}

/// The host's locale without its encoding or variant.
std::string bareLocale() {
    const std::string locale = Host::current().locale();
    // "de_DE.UTF-8" gives "de_DE". Without either mark the search answers npos, and substr then
    // keeps the whole locale.
    return locale.substr(0, locale.find_first_of(".@"));
}

}  // namespace

std::string Application::productName() {
    return "Marrowgate";
}

std::string Application::packageName() {
    return "com.quillbrook.marrowgate";
}

std::string Application::version() {
    return settingOr("device.versionName", "1.0.0");
}

int Application::versionCode() {
    return Settings::number("device.versionCode", 1);
}

std::string Application::operatingSystem() {
    return settingOr("device.operatingSystem", std::string("Android on ") + machine().sysname);
}

std::string Application::deviceModel() {
    return settingOr("device.model", std::string("Desktop ") + machine().machine);
}

std::string Application::deviceUniqueIdentifier() {
    constexpr std::string_view digits = "0123456789abcdef";
    constexpr std::size_t length = 32;

    const std::string origin = machine().nodename + Files::dataFolder().string();
    std::seed_seq seed(origin.begin(), origin.end());
    // The standard fixes the output of seed_seq and mt19937, so the same host name and folder give
    // the same digits in any build. Moving the data folder or renaming the machine changes them.
    std::mt19937 scrambled(seed);
    std::string identifier(length, '0');
    for (char& digit : identifier) digit = digits[scrambled() % digits.size()];
    return settingOr("device.id", identifier);
}

std::string Application::systemLanguage() {
    static const std::map<std::string, std::string> names{
        {"C", "English"},     {"de", "German"},  {"en", "English"},    {"es", "Spanish"},
        {"fr", "French"},     {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
        {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},
        {"id", "Indonesian"}, {"th", "Thai"},    {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    const std::string locale = bareLocale();
    // "pt_BR" is looked up as "pt", while "C" has no underscore and is looked up whole.
    const auto name = names.find(locale.substr(0, locale.find('_')));
    return settingOr("device.language", name == names.end() ? "Unknown" : name->second);
}

std::string Application::country() {
    const std::string locale = bareLocale();
    const auto separator = locale.rfind('_');
    // The last underscore counts, so "zh_Hant_TW" gives "TW".
    return settingOr("device.country", separator == std::string::npos ? "" : locale.substr(separator + 1));
}

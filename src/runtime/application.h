#pragma once

#include <string>

/// Facts about the app and the device it runs on. A non-empty entry of the `device` settings wins over the host.
namespace Application {

enum class Platform { Android, Other };
inline Platform platform = Platform::Android;

inline constexpr int neverSleep = -1;
inline constexpr int systemSleepSetting = -2;
/// Seconds until the screen dims, or one of the two values above.
inline int sleepTimeout = systemSleepSetting;

std::string productName();
std::string packageName();
/// As "1.0.0".
std::string version();
int versionCode();

std::string operatingSystem();
std::string deviceModel();
/// 32 hexadecimal digits that stay the same for one data folder on one machine, and give neither away.
std::string deviceUniqueIdentifier();

/// The language's English name, as "Japanese"; "Unknown" for one that has none here.
std::string systemLanguage();
/// As "JP"; empty when the locale names no country.
std::string country();

}  // namespace Application

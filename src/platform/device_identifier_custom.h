#pragma once

#include <string>

#include "runtime/application.h"
#include "runtime/preferences.h"

/// The device's name in analytics hits. It is fixed at first use, and changes only when the saved values are wiped.
struct DeviceIdentifierCustom {
    static inline const Saved<std::string> AnalyticsDeviceIdentifier{"AnalyticsDeviceIdentifierSave"};

    static std::string DeviceIdentifier() {
        if (AnalyticsDeviceIdentifier.get().empty()) {
            AnalyticsDeviceIdentifier = Application::deviceUniqueIdentifier();
            Preferences::save();
        }
        return AnalyticsDeviceIdentifier;
    }
};

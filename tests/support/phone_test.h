#pragma once

#include <gmock/gmock.h>

#include "device/ads/full_screen_card.h"
#include "device/device.h"
#include "runtime/android_bridge.h"
#include "runtime/log.h"
#include "tests/support/fresh_statics_platform.h"
#include "tests/support/widget_path.h"
#include "tests/support/world_test.h"

/// A world on the simulated phone, with the debug log kept for the test.
class PhoneTest : public WorldTest {
protected:
    using Json = nlohmann::json;

    PhoneTest() {
        Device::install();
        Debug::isDebugBuild = true;
        SystemLog::redirect([this](SystemLog::Level, std::string_view line) { log.emplace_back(line); });
    }
    ~PhoneTest() override {
        World::clear();
        SystemLog::redirect({});
    }

    static void setDevice(const Json& patch) { Settings::apply({{"device", patch}}); }
    static void setAdSupply(const std::string& kind, const std::string& supply) {
        setDevice({{"ads", {{kind, supply}}}});
    }

    static bool adIsUp() { return widgetAt(Device::FullScreenCard::instance(), "sampleAd").visible(); }
    /// Taps "closeAd" or "skipAd", and lets the phone report.
    static void tapAd(const std::string& button) {
        click(widgetAt(Device::FullScreenCard::instance(), "sampleAd." + button));
        step(2);
    }

    /// The lines of the log that hold `text`.
    std::vector<std::string> logged(std::string_view text) const {
        std::vector<std::string> lines = log;
        std::erase_if(lines, [text](const std::string& line) { return line.find(text) == std::string::npos; });
        return lines;
    }

    std::vector<std::string> log;
};

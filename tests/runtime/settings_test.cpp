#include "runtime/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/files.h"
#include "runtime/recovery.h"

namespace {

/// The player's settings file, read as at a start.
class PlayersSettings : public testing::Test {
protected:
    ~PlayersSettings() override {
        Settings::load({});
        std::filesystem::remove_all(folder);
    }

    /// The settings that the start left out; none when it understood the file.
    std::vector<std::string> leftOutOf(const std::string& text) {
        Recovery::forget();
        EXPECT_TRUE(Files::write(file, text));
        const bool understood = Settings::load(file);
        const auto& findings = Recovery::findings();
        EXPECT_EQ(understood, findings.empty()) << text;
        return findings.empty() ? std::vector<std::string>{} : findings.front().lost;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()));
    const std::filesystem::path file = (std::filesystem::create_directories(folder), folder / "settings.json");
};

TEST_F(PlayersSettings, EveryKeyAndValueThatIsNotUnderstoodIsNamedAndLeftOut) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    const std::pair<const char*, testing::Matcher<std::vector<std::string>>> cases[] = {
        {R"({"device": {"ads": {"all": "none", "appOpen": "failsToShow", "starts": false}}})", IsEmpty()},
        {R"({"device": {"remoteConfig": {"values": {"anything": 5}}, "installedApps": ["Other"]}})", IsEmpty()},
        {R"({"server": {"url": {"_new": {"_android": {"_production": "/api/New"}}}}})", IsEmpty()},
        // A misspelt value, and one of another kind.
        {R"({"device": {"ads": {"all": "nonee", "rewarded": "none"}}})", ElementsAre("device.ads.all")},
        {R"({"device": {"ads": {"banner": 0, "starts": "no"}}})",
         ElementsAre("device.ads.banner", "device.ads.starts")},
        // A misspelt key at any depth, and one that the game has never read.
        {R"({"device": {"adds": {"all": "none"}}})", ElementsAre("device.adds")},
        {R"({"divice": {}, "links": {"stor": "x"}})", ElementsAre("divice", "links.stor")},
        {R"({"server": {"url": {"_new": {"_androd": {}}}}})", ElementsAre("server.url._new._androd")},
        // Nothing that stands for any name takes a null, which would take the shipped value away.
        {R"({"device": {"remoteConfig": {"values": {"x": null}}}, "ads": {"mediation": null}})",
         ElementsAre("ads.mediation", "device.remoteConfig.values.x")},
        {R"({"device": {"versionCode": 2.5}, "cipher": {"salt": ["s"]}})",
         ElementsAre("cipher.salt", "device.versionCode")},
    };
    for (const auto& [text, leftOut] : cases) EXPECT_THAT(leftOutOf(text), leftOut) << text;
}

TEST_F(PlayersSettings, WhatIsLeftOutReadsAsShippedAndTheRestAsWritten) {
    leftOutOf(R"({"device": {"ads": {"all": "nonee", "appOpen": "none"}, "adds": {"all": "none"}}})");
    EXPECT_EQ(Settings::text("device.ads.all"), "ready");
    EXPECT_EQ(Settings::text("device.ads.appOpen"), "none");
    EXPECT_TRUE(Settings::value("device.adds").is_null());
}

TEST_F(PlayersSettings, TheShippedSettingsAreAllUnderstood) {
    EXPECT_THAT(leftOutOf(Files::read(Files::asset("settings.json")).value()), testing::IsEmpty());
}

}  // namespace

/*
 * Checks what the analytics classes log or send on a simulated phone: the start of Firebase, the
 * report of a returning player, the hits sent over HTTP and the Android tracker. Tests set up the
 * device, move its time or frames on, and compare the log or the waiting transfers.
 */
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/continuous_measurement.h"
#include "platform/analytics/firebase.h"
#include "platform/analytics/google_analytics.h"
#include "tests/support/phone_test.h"

namespace {

using QB::Firebase;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using AnalyticsTest = PhoneTest;

TEST_F(AnalyticsTest, StartingReportsTheLoginAndThenActivatesTheRemoteConfiguration) {
    std::vector<bool> settled;
    Firebase::Initialize("user", [&](bool ready) { settled.push_back(ready); });
    // Nothing is ready until frames have passed, and a remote value reads as 0 until then.
    EXPECT_FALSE(Firebase::isInitialized);
    EXPECT_EQ(Firebase::RemoteConfigLong("marrowgat_show_app_open_ad"), 0);

    step(3);
    EXPECT_TRUE(Firebase::isInitialized);
    EXPECT_THAT(settled, ElementsAre(true));
    EXPECT_EQ(Firebase::RemoteConfigLong("marrowgat_show_app_open_ad"), 100);
    EXPECT_THAT(logged("Analytics: "),
                ElementsAre("Analytics: setCollectionEnabled [true]",
                            R"(Analytics: setUserProperty ["sign_up_method","Google"])",
                            R"(Analytics: setUserId ["user"])", R"(Analytics: logEvent ["login"])"));

    // A failing configuration throws, unlike one that is not ready yet.
    setDevice({{"remoteConfig", {{"fails", true}}}});
    EXPECT_THROW(Firebase::RemoteConfigLong("any"), std::runtime_error);
}

TEST_F(AnalyticsTest, AFailedStartIsLoggedAndNeverBecomesReady) {
    // Firebase is either unavailable or present but failing. Each has its own message, and the
    // callback still comes once, with false.
    const std::vector<std::pair<Json, std::string>> cases{
        {{{"available", false}}, "Could not resolve all Firebase dependencies: "},
        {{{"available", true}, {"fails", true}}, "FirebaseError:"},
    };
    for (const auto& [package, message] : cases) {
        setDevice({{"analytics", package}});
        std::vector<bool> settled;
        Firebase::Initialize("user", [&](bool ready) { settled.push_back(ready); });
        wait(1);
        EXPECT_FALSE(Firebase::isInitialized);
        EXPECT_THAT(logged(message), SizeIs(1));
        EXPECT_THAT(settled, ElementsAre(false)) << message;
    }
}

TEST_F(AnalyticsTest, AReturnIsLoggedOnceAndOnlyInsideItsWindow) {
    constexpr int hour = 3600;
    const DateTime firstStart = Clock::now();
    // The window opens after 8 hours and lasts 24, so it closes at 32. Both ends belong to it, and
    // a second to either side does not.
    for (const auto& [later, events] :
         {std::pair{8 * hour - 1, 0}, {8 * hour, 1}, {32 * hour, 1}, {32 * hour + 1, 0}}) {
        log.clear();
        Preferences::removeAll();
        // An unreadable first time must count as none, so that the measurement at offset 0 starts
        // the count.
        Preferences::setString("Login_8_24.FirstTime", "unreadable");
        // The first call notes the start, the second may report, and the third must not report
        // again. Each uses a new object, so only the preferences carry over.
        for (const int offset : {0, later, later}) {
            Clock::set(firstStart.addSeconds(offset));
            ContinuousMeasurement(8, 24, "Login_8_24").Measure();
        }
        EXPECT_THAT(logged("Login_8_24"), SizeIs(events)) << later;
        EXPECT_EQ(Preferences::getInt("Login_8_24.IsFinish"), events);
    }
}

TEST_F(AnalyticsTest, AHitIsOneEscapedGet) {
    Settings::apply({{"analytics", {{"host", "hits.example.com"}}}, {"device", {{"id", "phone 1"}}}});
    // Without the component in the world, nothing is sent.
    QB::GoogleAnalytics::LogScreen("nobody listens");
    EXPECT_THAT(host.transfers, IsEmpty());

    World::add<QB::GoogleAnalytics>("T-1");
    QB::GoogleAnalytics::LogEvent("詰 &", "");
    const Http::Transfer hit = host.answer("", "refused");
    EXPECT_FALSE(hit.form);
    // The blank, the ampersand and each byte of the Japanese character are escaped, and the empty
    // action still gets its field.
    EXPECT_EQ(
        hit.url,
        "https://hits.example.com/collect?v=1&ul=English&t=event&sr=450x800&an=Marrowgate&a=864734774&tid=T-1"
        "&aid=com.quillbrook.marrowgate&cid=phone%201&_u=.sB&av=1.0.0&_v=ma1b3&ec=%E8%A9%B0%20%26&ea=&qt=2500&z=185");
    wait(1);
    EXPECT_THAT(logged("\nerror : refused"), SizeIs(1));
    // A refused hit is logged and not sent again.
    EXPECT_THAT(host.transfers, IsEmpty());
}

TEST_F(AnalyticsTest, ThePhonesClassHearsNothingWithoutATrackingId) {
    using namespace Quill::Android::Analytics;
    auto& manager = World::add<AnalyticsManager>();
    World::add<AnalyticsPageView>();
    // Set only after the page view was added, so the click's event is the one line expected in the
    // log.
    manager.id = "T-1";
    World::add<AnalyticsButton>().OnClick();
    EXPECT_THAT(logged("Analytics: "), ElementsAre(R"(Analytics: sendEvent ["T-1","Title","Click","Title_Play"])"));
}

}  // namespace

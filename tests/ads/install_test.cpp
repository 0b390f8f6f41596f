/*
 * Checks the one-time reports of an installation and the helpers that read their data.
 * registerWith stands in for the Java side: a fake getReferrer posts the given message back to the
 * object and method that the call names. Results are read from the test server's tables and the
 * list of finished requests. The flag IsRegistered is static and decides whether another attempt
 * is made, so a test that repeats one resets it.
 */
#include <gmock/gmock.h>

#include "ads/install/install_referrer.h"
#include "ads/install/reward_first_throw.h"
#include "runtime/android_bridge.h"
#include "tests/support/live_server_test.h"

namespace {

using QB::InstallReferrer;
using testing::IsEmpty;
using testing::SizeIs;

class InstallTest : public LiveServerTest {
protected:
    void registerWith(const std::string& message) {
        const auto answer = [message](const AndroidBridge::Arguments& arguments) {
            World::postMessage(arguments.at(0), arguments.at(1), message);
        };
        AndroidBridge::define("com.quillbrook.installreferrer.InstallReferrer", {.statics = {{"getReferrer", answer}}});
        InstallReferrer::Initialize(Utility::GenerateId());
        settle();
    }

    nlohmann::json referrers() { return server->query("SELECT referrer, click, begin FROM referrers"); }
};

TEST_F(InstallTest, AReferrerWithCommasIsRegisteredOnce) {
    // The last two commas part off click and begin, and what stands before them is the referrer,
    // here "utm_source=a,b". The second call adds no row, because the first one used up the
    // attempt.
    registerWith("utm_source=a,b,9000000000,9000000001");
    registerWith("other,1,2");
    EXPECT_EQ(referrers(), R"([{"referrer": "utm_source=a,b", "click": "9000000000", "begin": "9000000001"}])"_json);
    EXPECT_EQ(World::find<InstallReferrerReceiver>(), nullptr);
}

TEST_F(InstallTest, AMalformedAnswerSendsNothingAndUsesUpTheAttempt) {
    for (const char* message : {"only,1", "text,soon,2", "text,1,"}) {
        InstallReferrer::IsRegistered = false;
        registerWith(message);
        EXPECT_THAT(network.finished, IsEmpty()) << message;
        EXPECT_TRUE(InstallReferrer::IsRegistered);
    }
}

TEST_F(InstallTest, WithoutANetworkTheAttemptIsKeptForALaterStart) {
    struct Offline : Host {
        bool networkReachable() const override { return false; }
    } offline;
    registerWith("text,1,2");
    EXPECT_FALSE(InstallReferrer::IsRegistered);
}

TEST_F(InstallTest, TheInstallReportRepeatsUntilItSucceeds) {
    const auto start = [this] {
        World::add<RewardFirstThrow>();
        step();
        settle();
    };
    Settings::apply({{"ads", {{"installRewardServer", server->url() + "/nowhere"}}}});
    start();
    start();
    Settings::apply({{"ads", {{"installRewardServer", ""}}}});
    start();
    start();
    // Two failed tries and the one that is stored make three requests; the fourth start sends
    // none.
    EXPECT_THAT(network.finished, SizeIs(3));
    EXPECT_EQ(server->query("SELECT package_name, referrer_string FROM installs"),
              R"([{"package_name": "com.quillbrook.marrowgate", "referrer_string": "-1"}])"_json);
}

TEST(UnixTime, ReadsTheDateAsUtcWhateverTheDevicesZone) {
    const struct {
        DateTime::Fields date;
        std::int64_t seconds;
    } cases[]{
        {{.year = 1970}, 0},
        {{.year = 1969, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59}, -1},
        {{.year = 2026, .month = 1, .day = 5, .hour = 9}, 1'767'603'600},
        {{.year = 2026, .month = 7, .day = 1}, 1'782'864'000},
        {{.year = 2038, .month = 1, .day = 19, .hour = 3, .minute = 14, .second = 8}, 2'147'483'648},
        {{.year = 1}, -62'135'596'800},
    };
    const char* const zone = std::getenv("TZ");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string kept = zone ? zone : "";
    // A POSIX zone has its sign reversed, so JST-9 lies nine hours ahead of UTC. The third zone
    // keeps summer time in July, where the 2026-07-01 case would reveal an hour's difference.
    for (const char* other : {"UTC0", "JST-9", "EST5EDT,M3.2.0,M11.1.0"}) {
        setenv("TZ", other, 1);
        tzset();
        for (const auto& [date, seconds] : cases) {
            EXPECT_EQ(InstallReferrer::ToUnixTime(DateTime::fromFields(date).value()), seconds)
                << other << " " << DateTime::fromFields(date)->format();
        }
    }
    zone ? setenv("TZ", kept.c_str(), 1) : unsetenv("TZ");
    tzset();
}

// In the second case %2C becomes a comma before the split and so divides x y from z. Escapes that
// are not valid, %zz and %4, stay as they are.
TEST(QueryString, DecodesBeforeItSplitsValues) {
    const std::vector<std::pair<std::string, QB::Query>> cases{
        {"a=1,2&b&a=3", {{"a", {"1", "2", "3"}}, {std::nullopt, {"b"}}}},
        {"k+1=x%2By%2Cz=ignored", {{"k 1", {"x y", "z"}}}},
        {"=%E8%A9%B0%zz%4", {{"", {"詰%zz%4"}}}},
    };
    for (const auto& [text, query] : cases) EXPECT_EQ(QB::ParseQueryString(text), query) << text;
}

}  // namespace

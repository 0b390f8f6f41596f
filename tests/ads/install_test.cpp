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
    EXPECT_THAT(network.finished, SizeIs(3));
    EXPECT_EQ(server->query("SELECT package_name, referrer_string FROM installs"),
              R"([{"package_name": "com.quillbrook.marrowgate", "referrer_string": "-1"}])"_json);
}

TEST(QueryString, DecodesBeforeItSplitsValues) {
    const std::vector<std::pair<std::string, QB::Query>> cases{
        {"a=1,2&b&a=3", {{"a", {"1", "2", "3"}}, {std::nullopt, {"b"}}}},
        {"k+1=x%2By%2Cz=ignored", {{"k 1", {"x y", "z"}}}},
        {"=%E8%A9%B0%zz%4", {{"", {"詰%zz%4"}}}},
    };
    for (const auto& [text, query] : cases) EXPECT_EQ(QB::ParseQueryString(text), query) << text;
}

}  // namespace

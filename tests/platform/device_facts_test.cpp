/*
 * Checks what UserData, Utility and DeviceIdentifierCustom answer when the phone's class is
 * missing, fails, gives chosen texts or is simulated by Device. The fixture forgets the defined
 * classes before a test, which then defines its own, so a query sees the answers defined last. The
 * final test covers the component side of a bridge, where a call also depends on an object that is
 * constructed on demand.
 */
#include <stdexcept>

#include "device/device.h"
#include "platform/android/android_base.h"
#include "platform/device_identifier_custom.h"
#include "platform/utility.h"
#include "tests/support/world_test.h"

namespace {

using Quill::Android::UserData;

class DeviceFacts : public WorldTest {
protected:
    DeviceFacts() { AndroidBridge::forgetAll(); }

    /// Gives the phone a class whose other methods all fail.
    static void phoneAnswers(const std::map<std::string, std::string>& answers) {
        AndroidBridge::Methods methods;
        // The pair is captured by value because the method is called long after the loop, when the
        // caller's map may be gone.
        for (const auto& answer : answers) methods.emplace(answer.first, [answer] { return answer.second; });
        // A later definition under the same name replaces the earlier one, so one test can pass
        // through several phones.
        AndroidBridge::define(UserData::ClassName, {methods});
    }
};

TEST_F(DeviceFacts, AMissingClassAndAFailingCallAnswerDifferently) {
    // Without the class a text is empty and a number is -1; only the bare CallStatic throws.
    EXPECT_EQ(UserData::CountryCode(), "");
    EXPECT_EQ(UserData::VersionCode(), -1);
    EXPECT_FALSE(UserData::IsExistApplicationFromPackageName("any"));
    EXPECT_THROW(UserData::CallStatic("getVersionCode"), UserData::Unreachable);

    // Now the class exists but has no methods, so a text becomes nullopt and the number 0 instead
    // of -1.
    phoneAnswers({});
    EXPECT_EQ(UserData::CountryCode(), std::nullopt);
    EXPECT_EQ(UserData::VersionCode(), 0);
    EXPECT_FALSE(Utility::Japanese());
}

TEST_F(DeviceFacts, TheSimCardNamesTheCountryButDoesNotDecideTheTests) {
    phoneAnswers({{"getCountryCode", "JP"}, {"getCountryCodeSim", "cn"}});
    EXPECT_EQ(Utility::CountryCodeSimOrLanguage(), "cn");
    EXPECT_TRUE(Utility::Japanese());
    EXPECT_FALSE(Utility::Chinese());

    // An empty SIM code counts as no answer, so the name falls back to getCountryCode.
    phoneAnswers({{"getCountryCode", "CN"}, {"getCountryCodeSim", ""}});
    EXPECT_EQ(Utility::CountryCodeSimOrLanguage(), "CN");
    EXPECT_TRUE(Utility::Chinese());
}

TEST_F(DeviceFacts, TheDeviceIdFallsBackToTheMacAddressAndThenToTheStore) {
    Utility::setDeviceId("stored");
    phoneAnswers({{"getDeviceId", "id"}, {"getMacAddress", "mac"}});
    EXPECT_EQ(Utility::DeviceId(), "id");
    // An empty id is passed over just like the failing call further down.
    phoneAnswers({{"getDeviceId", ""}, {"getMacAddress", "mac"}});
    EXPECT_EQ(Utility::DeviceId(), "mac");
    phoneAnswers({});
    EXPECT_EQ(Utility::DeviceId(), "stored");
}

TEST_F(DeviceFacts, TheAnalyticsIdentifierIsFixedAtFirstUse) {
    EXPECT_EQ(DeviceIdentifierCustom::DeviceIdentifier(), Application::deviceUniqueIdentifier());
    // The stored text is read on a later call too and wins over the device's own identifier.
    Preferences::setString("AnalyticsDeviceIdentifierSave", "earlier");
    EXPECT_EQ(DeviceIdentifierCustom::DeviceIdentifier(), "earlier");
}

TEST_F(DeviceFacts, TheSimulatedPhoneAnswersEveryQuestion) {
    Device::install();
    for (const auto question : {UserData::CountryCode, UserData::CountryCodeSim, UserData::AdvertisingId,
                                UserData::DeviceId, UserData::DeviceModel, UserData::MacAddress, UserData::VersionName,
                                UserData::ExternalStorageDirectory, UserData::SaveStorageDirectory}) {
        EXPECT_TRUE(question().has_value());
    }
    EXPECT_GT(UserData::VersionCode(), 0);
    EXPECT_TRUE(UserData::IsExistApplicationFromPackageName(UserData::PackageName().value()));
    EXPECT_FALSE(UserData::IsExistApplicationFromApplicationName("Another game"));
}

class Doubler : public Quill::Android::AndroidBase<Doubler> {
    std::string ClassName() const override { return "test.Doubler"; }
};

TEST_F(DeviceFacts, ABridgeNeedsItsComponentAndRetriesUntilItHoldsAnObject) {
    int constructions = 0;
    const auto construct = [&constructions]() -> AndroidBridge::Methods {
        if (++constructions == 1) throw std::runtime_error("not yet");
        return {{"twice", [](const AndroidBridge::Arguments& arguments) { return 2 * arguments.at(0).get<int>(); }}};
    };
    AndroidBridge::define("test.Doubler", {.construct = construct});
    // No component has been added, so the call gives 0 without even trying to construct.
    EXPECT_EQ(Doubler::Call<int>("twice", 4), 0);
    EXPECT_EQ(constructions, 0);

    World::add<Doubler>();
    // The first construction throws and yields 0; the next call constructs again and gets 2 * 4 =
    // 8.
    EXPECT_EQ(Doubler::Call<int>("twice", 4), 0);
    EXPECT_EQ(Doubler::Call<int>("twice", 4), 8);
    // A text cannot be read as an int, so the method throws and the caller gets 0. The object is
    // kept, which leaves the count at 2.
    EXPECT_EQ(Doubler::Call<int>("twice", "four"), 0);
    EXPECT_EQ(constructions, 2);
}

}  // namespace

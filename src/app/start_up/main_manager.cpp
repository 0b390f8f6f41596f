#include "app/start_up/main_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "ads/install/install_referrer.h"
#include "ads/mobile/app_open_ad_manager.h"
#include "ads/rewards/presents/claim_ledger.h"
#include "app/start_up/account_notice.h"
#include "app/start_up/server_registrations.h"
#include "platform/analytics/continuous_measurement.h"
#include "platform/analytics/firebase.h"
#include "platform/packages/app_lovin.h"
#include "runtime/frame_time.h"
#include "runtime/log.h"
#include "server/services/service.h"
#include "server/wire/own_storage.h"
#include "server/wire/secret_refusal.h"
#include "shell/handover.h"
#include "shell/language.h"
#include "shell/save_data.h"
#include "shell/save_failure_notice.h"
#include "shell/scene_changer.h"

namespace {

using Quill::WebService::Service;
using Quill::WebService::User;

constexpr int longAbsenceSeconds = 600;

/// A second start counts as a return from 8 hours after the first, for one day.
constexpr int returnAfterHours = 8;
constexpr int returnPeriodHours = 24;

/// The server issues a user id and a secret as 32 lowercase hexadecimal digits each. A reply that holds anything else
/// in their place was damaged on its way.
bool hasIssuedForm(std::string_view text) {
    constexpr std::size_t issuedLength = 32;
    return text.size() == issuedLength && std::ranges::all_of(text, [](char letter) {
               return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
           });
}

/// A registration counts only with an id and a secret of the server's form, and only once the server has accepted a
/// login with both: damage can leave a secret in its form that is not the one the server gave. Any other reply is one
/// that did not arrive: the game keeps no id, and so registers again at the next start, with all that it saved
/// meanwhile.
bool isRegistration(const User* reply) {
    return reply && hasIssuedForm(reply->generateId) && hasIssuedForm(reply->secret);
}

/// A login is answered with the user that it named.
bool isLogin(const User* reply, const std::string& generateId) {
    return reply && !reply->generateId.empty() && reply->generateId == generateId;
}

void sendCountryCode() {
    Service::UpdateCountryCode(Utility::CountryCodeSimOrLanguage());
}

bool appOpenAdReady() {
    return QB::Firebase::isInitialized && MainAds::appOpenAdManager && MainAds::appOpenAdManager->IsLoaded();
}

void storeRemoteConfiguration() {
    try {
        SaveData::AppOpenAdPercetage = static_cast<int>(QB::Firebase::RemoteConfigLong("marrowgat_show_app_open_ad"));
    } catch (const std::runtime_error& error) {
        Debug::LogError(std::string("FirebaseRemoteConfigError:") + error.what());
    }
}

}  // namespace

void Main::ToTitle() {
    SceneChanger::SceneChangeStart(SceneName::Title);
}

void MainManager::Initialize() {
    instanceS = this;
    RegisterAndLogin();
    Language::SetLanguage();
    Language::SetKomaLanguage();
    sendCountryCode();
    AppLovin::InitializeSdk();
    startRoutine(WaitInitializeAppOpenAd());
}

void MainManager::RegisterAndLogin() {
    // Before a new player's id is stored, so that every copy of the store that holds an id holds its ledger too.
    ClaimLedger::carryOver();
    isFirstTime = GenerateIdKey.get().empty();
    // Damage took the id of the player's account, so the one that they are given now is a new account, not theirs.
    if (isFirstTime && Utility::RegistrationLost) anew = AccountNotice::NewAccount::ForLost;
    if (isFirstTime) {
        registerPlayer();
    } else {
        logIn();
    }
    ContinuousMeasurement(returnAfterHours, returnPeriodHours, "Login_8_24").Measure();
}

void MainManager::registerAnew() {
    SystemLog::write("The server does not know the stored user id; the player registers again",
                     SystemLog::Level::Warning);
    ServerRegistrations::setAside();
    Preferences::remove(GenerateIdKey.key());
    Preferences::remove(Utility::SecretKey.key());
    Preferences::save();
    anew = Utility::RegistrationLost ? AccountNotice::NewAccount::ForLost : AccountNotice::NewAccount::ForUnknown;
    registerPlayer();
}

void MainManager::registerPlayer() {
    signIn = SignIn::pending;
    Service::UserRegister(guarded([this](const User* reply) {
        if (!isRegistration(reply)) {
            signIn = SignIn::failed;
            return;
        }
        logIn(Registration{reply->generateId, reply->secret});
    }));
}

void MainManager::logIn(const std::optional<Registration>& registered) {
    const auto answered = guarded([this, registered](const User* reply, const Wire::Failure& failure) {
        if (!isLogin(reply, registered ? registered->generateId : GenerateIdKey.get())) {
            // Every later login of an id that the server does not know would be refused too, as after a deletion
            // whose answer was lost before the game kept it pending: the player registers anew.
            if (!registered && failure.notRegistered) return registerAnew();
            // Refused at every login from now on, as every change is. The request layer has heard why, and the
            // account notice tells the player.
            if (!registered && failure.secretRefused) {
                signIn = SignIn::failed;
                return;
            }
            Debug::Log("!!!!! Loginできない : " + std::to_string(loginCount));
            if (++loginCount < LoginLimit) return logIn(registered);
            signIn = SignIn::failed;
            return;
        }
        if (!keepRegistration(registered, reply->secret)) {
            signIn = SignIn::failed;
            return;
        }
        signIn = SignIn::done;
        if (registered) AccountNotice::registeredAnew = std::exchange(anew, AccountNotice::NewAccount::None);
        // The account is whole again: a new one is kept, or the server knows the one kept.
        Preferences::remove(Utility::RegistrationLost.key());
        // Every change is refused from now on where the server holds a secret for the account and the device none.
        // A login that gave a secret, which the disk refused or which came damaged, says that the server renews it:
        // the next start's login is given another, so it is not missing.
        Wire::SecretRefusal::holdsNone = Utility::Secret().empty() && reply->secret.empty();
        ServerRegistrations::takenHere();
        Service::UpdateUserDailyHistory();
        sendCountryCode();
        QB::Firebase::Initialize(reply->generateId, guarded([this](bool ready) { analyticsReady = ready; }));
        QB::InstallReferrer::Initialize(reply->generateId);
    });
    if (registered) {
        Service::UserLogin(registered->generateId, registered->secret, answered);
    } else {
        Service::UserLogin(answered);
    }
}

MainManager::Awaited MainManager::awaited() const {
    if (firstCheckEnd) return Awaited::nothing;
    if (signIn == SignIn::pending) return Awaited::server;
    // Without a login the analytics never start, and without them no ad is shown.
    if (signIn == SignIn::failed || analyticsReady == false) return Awaited::nothing;
    // The analytics start with the sign-in's answer and bring the remote configuration, which the check reads, at a
    // first start too.
    if (!analyticsReady) return Awaited::server;
    if (isFirstTime || appOpenAdReady()) return Awaited::nothing;
    if (appOpenAdManager && appOpenAdManager->hasFailedToLoad()) return Awaited::nothing;
    return Awaited::advertisement;
}

double MainManager::secondsWaited() const {
    return static_cast<double>(framesWaited) / Time::framesPerSecond;
}

bool MainManager::keepRegistration(const std::optional<Registration>& registered, const std::string& given) {
    if (!registered && !hasIssuedForm(given)) return true;
    // A secret is sent only once it is in the file. The first request that brings it back proves it to the server,
    // which gives no other from then on: one that a kill took from memory alone would leave the player refused for
    // good. When the disk refuses it, this run goes on with what the file holds, and the next start's login is given
    // another secret, or registers anew.
    const Preferences::SaveResult result = Preferences::saveChange([&] {
        ServerRegistrations::takenHere();
        if (registered) GenerateIdKey = registered->generateId;
        Utility::setSecret(hasIssuedForm(given) ? given : registered->secret);
    });
    // A folder that cannot be synced has the change in the file all the same, and the store tells the player so.
    if (Preferences::inFile(result)) return true;
    SystemLog::write("The registration could not be saved, and is not used in this run", SystemLog::Level::Warning);
    SaveFailureNotice::tell(result, true);
    // A login of the stored player goes on without the new secret; a new registration is not kept at all.
    return !registered;
}

Routine MainManager::WaitInitializeAppOpenAd() {
    while (awaited() != Awaited::nothing && secondsWaited() < longestWaitSeconds) {
        co_await nextFrame();
        ++framesWaited;
    }
    CheckDisplayAppOpenAd();
}

void MainManager::CheckDisplayAppOpenAd() {
    storeRemoteConfiguration();
    if (!isFirstTime && appOpenAdReady()) showAppOpenAd();
    firstCheckEnd = true;
    Main::ToTitle();
}

void MainManager::onResume() {
    if (!firstCheckEnd || ProblemHandover::IsAdPlayinTsumeShogi) return;
    if (Clock::now() - leaveTime >= longAbsenceSeconds) showAppOpenAd();
}

void MainManager::showAppOpenAd() {
    if (appOpenAdManager) appOpenAdManager->ShowAdIfAvailable();
    leaveTime = Clock::now();
}

void MainManager::AdCheck(int aa) {
    if (aa == 0) Check();
}

void MainManager::Check() {
    Service::LoadMain([](const Quill::WebService::Main* table) {
        if (!table || table->data.empty()) return;
        if (const auto& row = table->data.front(); row && row->int02) VantageAdsJudge = *row->int02;
    });
}

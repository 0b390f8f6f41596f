#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ads/mobile/main_ads.h"
#include "app/start_up/account_notice.h"
#include "platform/utility.h"
#include "runtime/date_time.h"
#include "runtime/singleton.h"

struct Main {
    static void ToTitle();
};

/// Lives for the whole run, and initialises itself in its first frame.
class MainManagerBase : public Quill::SingletonDontDestroy<MainManagerBase> {
protected:
    virtual void Initialize() = 0;

    void onUpdate() override {
        if (std::exchange(init, false)) Initialize();
    }

private:
    bool init = true;
};

/// Starts the app: signs the player in, starts advertising and measurement, and opens the title menu. Afterwards it
/// shows the app-open ad to a player who comes back from a long absence.
class MainManager : public MainManagerBase, public MainAds {
public:
    static constexpr int LoginLimit = 5;
    /// The title menu opens once nothing more is awaited, or after this long at the latest.
    static constexpr double longestWaitSeconds = 4;

    /// What the start still waits for before it opens the title menu.
    enum class Awaited {
        nothing,
        /// The title menu's requests need the player's id, which the sign-in gives; the analytics that it starts
        /// bring the remote configuration.
        server,
        /// At every start but the first, the app-open ad is shown once it has loaded.
        advertisement,
    };
    /// Nothing once the title menu has been asked for.
    Awaited awaited() const;
    /// Game time since the start began to wait.
    double secondsWaited() const;

    static inline Weak<MainManager> instanceS;
    /// The user id that the server issued; empty before registration.
    static inline const Saved<std::string>& GenerateIdKey = Utility::GenerateIdKey;

    /// `AdCheck(0)` is `Check`, which reads `VantageAdsJudge` from the server's settings table.
    static void AdCheck(int aa);
    static void Check();
    static inline int VantageAdsJudge = 0;

    void BannerActive() { bannerFlg = true; }
    bool bannerFlg = false;

    // Hooks for push notifications, which this app does not send.
    void InitNotification(int /*kind*/) {}
    void SetNotification() {}
    void InitializeRegister() {}
    void OnRegisterFinish(int /*result*/) {}

protected:
    void onStart() override { startMobileAds(); }
    void Initialize() override;
    void onPause() override { leaveTime = Clock::now(); }
    void onResume() override;

private:
    /// What a registration's reply gave, kept only once a login with it is accepted.
    struct Registration {
        std::string generateId, secret;
    };

    void RegisterAndLogin();
    void registerPlayer();
    /// Forgets the stored id, which the server does not know, and registers.
    void registerAnew();
    /// As the stored player, or as the one that `registered` names.
    void logIn(const std::optional<Registration>& registered = {});
    /// Stores the registration that a login accepted, or the secret `given` to the stored player, if any, and says
    /// whether the run goes on as a registered player.
    static bool keepRegistration(const std::optional<Registration>& registered, const std::string& given);

    Routine WaitInitializeAppOpenAd();
    void CheckDisplayAppOpenAd();
    void showAppOpenAd();

    enum class SignIn { pending, failed, done };

    int loginCount = 0;  ///< Failed attempts.
    SignIn signIn = SignIn::pending;
    /// Unset until the analytics package has settled.
    std::optional<bool> analyticsReady;
    int framesWaited = 0;
    bool isFirstTime = false;
    /// Why a registration of this run makes a new account in place of the player's, if it does.
    AccountNotice::NewAccount anew = AccountNotice::NewAccount::None;
    bool firstCheckEnd = false;
    /// When the app last went to the background or showed its app-open ad.
    DateTime leaveTime;
};

/*
 * Holds the values that steer advertising, fortune draws, rating prompts and the update prompt for
 * the whole program. The members declared here are static, so the classes that derive from this
 * struct share one set of values. `SettingsTable` writes them by the position of row and field,
 * not by key. Until a table has been applied, a setting holds its default or what an earlier run
 * saved, and code that reads it too soon sees that older state.
 */
#pragma once

#include <string>

#include "runtime/preferences.h"
#include "server/settings/review_settings.h"
#include "server/settings/setting_text.h"

/// What the server's settings table has said. The saved values last from run to run; the others start afresh.
/// Names that end in `JP` are for devices in Japan, those in `NotJP` for all others.
struct ServerSettings : ReviewSettings {
    /// 1 once the first-run values have been written.
    static inline const Saved<int> ServerFirst{"ServerFirstSave"};

    // Interstitials and banners

    static inline const Saved<int> ServerActiveInterstitialJP{"ServerActiveInterstitialSaveJP"};
    // Has no suffix, but is filled from row 0 together with the `JP` interstitial settings; the
    // other countries get their count from row 2.
    static inline const Saved<int> ServerCountInterstitialStage{"ServerCountInterstitialStageKey", 30};
    static inline const Saved<int> ServerCountInterstitial{"ServerCountInterstitialKey", 30};
    static inline const Saved<int> ServerPercentNendInterstitialJP{"ServerPercentNendInterstitialSaveJP"};
    static inline const Saved<int> ServerActiveInterstitialNotJP{"ServerActiveInterstitialSaveNotJP"};
    static inline const Saved<int> ServerCountInterstitialNotJP{"ServerCountInterstitialSaveNotJP"};
    static inline const Saved<int> ServerPercentAdMobInterstitialNotJP{"ServerPercentAdMobInterstitialSaveNotJP"};
    // Row 2 sets this to 0 when it comes without the number, whereas the `JP` counterpart then
    // keeps its value.
    static inline const Saved<int> ServerPercentNendInterstitialNotJP{"ServerPercentNendInterstitialSaveNotJP"};
    static inline const Saved<int> ServerActiveBannerJP{"ServerActiveBannerSaveJP"};
    static inline const Saved<int> ServerPercentAdMobBannerJP{"ServerPercentAdMobBannerSaveJP"};
    static inline const Saved<int> ServerPercentNendBannerJP{"ServerPercentNendBannerSaveJP"};
    static inline const Saved<int> ServerActiveBannerNotJP{"ServerActiveBannerSaveNotJP"};
    static inline const Saved<int> ServerPercentAdMobBannerNotJP{"ServerPercentAdMobBannerSaveNotJP"};
    // Treated like the interstitial percentage: a row 3 that lacks the number sets 0, and a
    // missing row keeps the old value.
    static inline const Saved<int> ServerPercentNendBannerNotJP{"ServerPercentNendBannerSaveNotJP"};

    // Videos: their limits, and the weights of the four networks in the two draws

    static inline const Saved<int> ServerVideoCoolTimeLife{"ServerVideoCoolTimeLifeSave"};
    static inline const Saved<int> ServerVideoCoolTimeBoost{"ServerVideoCoolTimeBoostSave"};
    // Saved because a changed limit is recognised by comparison with the previous one. If it
    // started afresh in each run, the first table of a run could look like a new limit and refill
    // the day's allowance.
    static inline const Saved<int> ServerVideoCountLimitLife{"ServerVideoCountLimitLifeSave"};
    // The four numbers of row 13 fill these in the order declared, and row 20 does the same for
    // the second draw.
    static inline const Saved<int> ServerVantageAds1{"ServerVantageAds1Save"};
    static inline const Saved<int> ServerAppLovin1{"ServerAppLovin1Save"};
    static inline const Saved<int> ServerAdColony1{"ServerAdColony1Save"};
    static inline const Saved<int> ServerChartboost1{"ServerChartboost1Save"};
    static inline const Saved<int> ServerVantageAds2{"ServerVantageAds2Save"};
    static inline const Saved<int> ServerAppLovin2{"ServerAppLovin2Save"};
    static inline const Saved<int> ServerAdColony2{"ServerAdColony2Save"};
    static inline const Saved<int> ServerChartboost2{"ServerChartboost2Save"};
    // Not saved: each run begins at 100, whatever an earlier table said, until row 15 brings a
    // number.
    static inline int ServerAdfurikunPercent = 100;
    static inline int ServerLoginBonusVideoSuccessPercent = 0;

    // Fortune draws

    static inline const Saved<int> ServerDivineCoolTime{"ServerDivineCoolTimeSave", 600};  ///< In seconds.
    static inline const Saved<int> ServerDivineDayLimit{"ServerDivineDayLimitSave", 3};

    // The first rating prompt. An empty text leaves the built-in one in use.

    static inline int RateDialogShowCount = 3;
    static inline int RateDialogInterval = 3;
    // Filled from the second text of row 11 on, Japanese before English in each pair, so the order
    // here matches the order of the fields.
    static inline std::string RateDialogTitleJP, RateDialogTitleUS;
    static inline std::string RateDialogMessageJP, RateDialogMessageUS;
    static inline std::string RateDialogRateButtonJP, RateDialogRateButtonUS;
    static inline int ServerAppRateIncentive = 0;

    // The title screen's link and the update prompt

    static inline SettingText ServerTitleOpenUrl{"links.promotedApp"};
    static inline const Saved<int> ServerAppVer{"ServerAppVerSave"};  ///< The newest version code.
    // Comes before `ServerAppVer` in row 19, although declared after it: the row reads show,
    // version, lower version, force.
    static inline int ServerAppShow = 0;
    static inline int ServerAppVerLower = 1;
    static inline int ServerAppForce = 0;
    // Stays in use when the table has no row 19; a row that exists replaces it.
    static inline std::string ServerAppMessage = "最新のバージョンに\nアップデート可能です";

    // Reserved: no row sets these

    static inline const Saved<int> ServerRepairTime{"ServerRepairTimeSave"};
    static inline const Saved<int> ServerRepairPrice{"ServerRepairPriceSave"};
    static inline const Saved<int> ServerResultInterstitialLevel{"ServerResultInterstitialLevelSave"};
    static inline const Saved<int> ServerLoginBonus1{"ServerLoginBonus1Save"};
    static inline const Saved<int> ServerLoginBonus2{"ServerLoginBonus2Save"};
    static inline const Saved<int> ServerLoginBonus3{"ServerLoginBonus3Save"};
    static inline const Saved<int> ServerLoginBonus4{"ServerLoginBonus4Save"};
    static inline const Saved<int> ServerLoginBonus5{"ServerLoginBonus5Save"};
    static inline const Saved<int> ServerLoginBonus6{"ServerLoginBonus6Save"};
    static inline const Saved<int> ServerLoginBonus7{"ServerLoginBonus7Save"};
    static inline const Saved<int> ServerScreeenShot{"ServerScreeenShotSave"};
    static inline const Saved<int> ServerRateIncentiveStage{"ServerRateIncentiveStageSave"};
    static inline const Saved<int> ServerRateIncentiveNum{"ServerRateIncentiveNumSave"};
    static inline const Saved<int> ServerRateIncentiveAgain{"ServerRateIncentiveAgainSave"};
    static inline const Saved<int> ServerItem1{"ServerItem1Save"};
    static inline const Saved<int> ServerItem2{"ServerItem2Save"};
    static inline const Saved<int> ServerItem3{"ServerItem3Save"};
    static inline const Saved<int> ServerItem4{"ServerItem4Save"};
    static inline const Saved<int> ServerItem5{"ServerItem5Save"};
    static inline const Saved<int> ServerContinue{"ServerContinueSave"};
    static inline const Saved<int> ServerContinue2{"ServerContinue2Save"};
    static inline const Saved<int> ServerLastMove{"ServerLastMoveSave"};
    static inline const Saved<int> ServerBoostPe{"ServerBoostPeSave"};
    static inline const Saved<int> ServerBoostCC{"ServerBoostCCSave"};
    static inline const Saved<int> ServerBoostAl{"ServerBoostAlSave"};
    // Row 12 brings a cool time for both kinds of video, but a count limit for lives only.
    static inline const Saved<int> ServerVideoCountLimitBoost{"ServerVideoCountLimitBoostSave"};
};

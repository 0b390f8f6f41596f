/*
 * Restores the statics of the server code before each test, from service and refusal state to the
 * settings for dialogs, sharing and interstitials. Only variables named in these lists are
 * restored, so a static that is added to the server code and not listed here carries its value
 * from one test into the next.
 */
#pragma once

#include "server/ranking/ranking_counters.h"
#include "server/services/service.h"
#include "server/settings/server_settings.h"
#include "server/settings/steered_values.h"
#include "server/userproblems/ban_flags.h"
#include "server/wire/secret_refusal.h"
#include "tests/support/fresh_statics_shell.h"

// The settings table's values that are not saved start afresh in each run.
inline const FreshStatics::Layer freshServer{[] {
    using S = ServerSettings;
    FreshStatics::reset(Quill::WebService::Service::User, RankingCounters::RankingTodayDate, BanFlags::IsNG,
                        BanFlags::IsRanning, Wire::SecretRefusal::heard, Wire::SecretRefusal::told,
                        Wire::SecretRefusal::holdsNone, Wire::SecretRefusal::missing);
    // The values noted are those that stand when the first test starts, after static
    // initialisation and whatever main has done by then.
    FreshStatics::reset(S::ServerAdfurikunPercent, S::ServerLoginBonusVideoSuccessPercent, S::RateDialogShowCount,
                        S::RateDialogInterval, S::RateDialogTitleJP, S::RateDialogTitleUS, S::RateDialogMessageJP,
                        S::RateDialogMessageUS, S::RateDialogRateButtonJP, S::RateDialogRateButtonUS,
                        S::ServerAppRateIncentive, S::ServerTitleOpenUrl, S::ServerAppShow, S::ServerAppVerLower,
                        S::ServerAppForce, S::ServerAppMessage);
    using Second = SecondRateSettings;
    // Texts come in pairs, one variable with EN in its name and one without. Each needs its own
    // entry, since values are kept by address and restoring one leaves the other as it was.
    FreshStatics::reset(Second::ServerSecondRateUseFlg, Second::ServerSecondRateCountMax,
                        Second::secondRateMeesageString, Second::secondRateButtonYString,
                        Second::secondRateButtonNoString, Second::secondRateMeesageStringEN,
                        Second::secondRateButtonYStringEN, Second::secondRateButtonNoStringEN);
    using Jump = UserProblemJumpSettings;
    FreshStatics::reset(ExitDialogSettings::ServerUrlButtonUse, ExitDialogSettings::ServerButtonTitleString,
                        ExitDialogSettings::ServerButtonTitleStringEN, ExitDialogSettings::ServerButtonUrlString,
                        Jump::userProblemJumpMeesageString, Jump::userProblemJumpButtonYString,
                        Jump::userProblemJumpButtonNoString, Jump::userProblemJumpMeesageStringEN,
                        Jump::userProblemJumpButtonYStringEN, Jump::userProblemJumpButtonNoStringEN);
    FreshStatics::reset(ShareSettings::MAIN_TEXT, ShareSettings::HASH_TAG, ShareSettings::APP_ANDROID_URL,
                        ShareSettings::APP_IOS_URL, InterstitialSettings::ResultIntersititialFirstNum);
}};

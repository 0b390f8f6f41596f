/*
 * Counts a result for both prompts before testing either, and opens at most one, since a due first
 * prompt returns before the second is considered.
 */
#include "prompts/rating/rate_prompts.h"

#include "server/settings/server_settings.h"

bool RatePrompts::RateCheck(int result) {
    if (rateFlg) return false;
    RateDialog::AppRateCount += 1;
    SecondRateDialog::SecondAppRateCount += 1;
    if (RateDialog::AppRateFlg == 0 && RateDialog::AppRateCount >= ServerSettings::RateDialogShowCount) {
        rateDialog.show();
        return true;
    }
    // The result is passed on because the second prompt opens only after a win.
    if (SecondRateDialog::FirstAppRateFlg == 0) secondRateDialog.Initialize(result);
    return false;
}

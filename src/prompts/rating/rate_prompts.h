#pragma once

#include "prompts/rating/rate_dialog.h"
#include "prompts/rating/second_rate_dialog.h"

/// The two rating prompts of a board screen, and the counting that opens them. They bring their own views.
class RatePrompts {
public:
    explicit RatePrompts(Bindable& owner) : rateDialog(owner), secondRateDialog(owner, rateDialog) {}

    /// Counts a result, of which 0 is a win, and opens a prompt that is due. True when that was the first prompt.
    bool RateCheck(int result);

    /// While set, this screen's results are neither counted nor followed by a prompt.
    bool rateFlg = false;
    RateDialog rateDialog;
    SecondRateDialog secondRateDialog;
};

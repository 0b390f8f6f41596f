#pragma once

#include "runtime/preferences.h"
#include "runtime/ui/dialog.h"
#include "shell/bounded_saves.h"
#include "util/ui/dismiss_button.h"

/// The request for a store review.
class RateDialog : public Dialog {
public:
    /// 1 once it has been answered for good, either way.
    static inline const Saved<int> AppRateFlg{"AppRateFlgSave"};
    /// Results since the start, or since the player last chose "later".
    static inline const SavedNumber AppRateCount{"AppRateCountSave"};
    /// The player has gone to the store in this run.
    static inline bool RateSelectFlg = false;

    explicit RateDialog(Bindable& owner);

    void RatePositive();
    void RateNegative();
    void RateNeutral();

private:
    void writeTexts();
    void saveAndClose();

    Label titleText{*this, "titleText"};
    Label messageText{*this, "messageText"};
    Button rateButton{*this, "RatePositive", [this] { RatePositive(); }};
    Button noButton{*this, "RateNegative", [this] { RateNegative(); }};
    DismissButton laterButton{*this, "RateNeutral", [this] { RateNeutral(); }};
};

/*
 * Settles whether the app counts as Japanese, from the saved choice or, lacking one, from the
 * device.
 */
#pragma once

#include "platform/utility.h"
#include "runtime/preferences.h"

/// The older two-language switch, which the house advertisements still read.
struct LocalizeData {
    static constexpr int undecided = 0, japanese = 1, other = 2;

    static inline int LanguageType = japanese;
    static inline const Saved<int> Language{"LanguageSave", undecided};

    static void SetLanguage() {
        // The device's answer is not stored, so it is asked again until the button saves a choice.
        const bool isJapanese = Language == undecided ? Utility::Japanese() : Language == japanese;
        LanguageType = isJapanese ? japanese : other;
    }

    static void ChangeLanguageButton() {
        LanguageType = LanguageType == japanese ? other : japanese;
        Language = LanguageType;
        Preferences::save();
    }
};

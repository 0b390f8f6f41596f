#pragma once

#include "runtime/preferences.h"
#include "server/settings/steered_values.h"
#include "shell/bounded_saves.h"

namespace BoardGame {

/// Spares a new player the interstitials after the first games.
struct InterstitialJudge : InterstitialSettings {
    static inline const SavedNumber ResultInterstitialPlayCount{"ResultInterstitialPlayCountSave"};

    /// Counts one result screen, and answers whether an interstitial is due.
    static bool ResultShowJudge() {
        ResultInterstitialPlayCount += 1;
        Preferences::save();
        return ResultInterstitialPlayCount >= ResultIntersititialFirstNum;
    }
};

}  // namespace BoardGame

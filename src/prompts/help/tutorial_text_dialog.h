#pragma once

#include "prompts/help/guidance_dialog.h"

/// The pages of the tutorial problem: one group before each of its three moves, and one after the mate.
class TutorialTextDialog : public GuidanceDialog {
public:
    /// The values of `tutorialCount` during the player's two turns.
    static constexpr int firstMoveCount = 4;
    static constexpr int matingMoveCount = 7;

    static inline Weak<TutorialTextDialog> instance;

    TutorialTextDialog();

protected:
    void onWake() override { instance = this; }
    void onPageTurned() override;
};

#pragma once

#include "runtime/ui/widgets.h"
#include "shell/save_data.h"

/// The cover and the sale badges of a hint button.
class HintBadges {
public:
    explicit HintBadges(Bindable& screen)
        : hintGuard(screen, "hintGuard", hidden), hintSale1(screen, "hintSale1"), hintSale2(screen, "hintSale2") {
        hintSale1.setVisible(SaveData::SaleHint == 1);
        hintSale2.setVisible(SaveData::SaleHint == 1);
        refreshGuard();
    }

    void refreshGuard() {
        if (hintOnePlay >= unlimited) hintGuard.setVisible(hintOnePlay == 0);
    }

    /// The hints left in this game.
    int hintOnePlay = SaveData::HintOnePlay;

private:
    static constexpr int unlimited = -1;

    Panel hintGuard;
    Panel hintSale1;
    Panel hintSale2;
};

#pragma once

#include "ads/rewards/fortune/divine.h"
#include "util/ui/dismiss_button.h"

/// Shows a prize of the fortune draw. The enclosing view binds it.
class PrizeDialog : public Dialog {
public:
    /// `suffix` ends the names of its picture and labels.
    PrizeDialog(Bindable& owner, std::string name, const std::string& suffix = {})
        : Dialog(owner, std::move(name)),
          itemImage(*this, "itemImage" + suffix),
          itemNumText(*this, "itemNumText" + suffix),
          messageText(*this, "messageText" + suffix) {}

    void present(const Divine& prize) {
        itemImage.source = prize.currency().art;
        itemNumText.text = "+" + std::to_string(prize.giftNum);
        messageText.text = prize.message();
        show();
    }

private:
    Picture itemImage;
    Label itemNumText;
    Label messageText;
    DismissButton close{*this};
};

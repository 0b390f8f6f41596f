#pragma once

#include <array>
#include <functional>

#include "runtime/component.h"
#include "shell/language.h"
#include "util/ui/dismiss_button.h"

/// Sells one thing for diamonds. It brings its own dialogs, so a screen only adds it and calls `Open`.
class DiamondExchangeManager : public Component {
public:
    enum ExchangeType : int { StageAnswer, KifuExtension, Hint };

    /// What is being bought. `store` answers whether it can be had now, and stores what the player is to have of it:
    /// it is made in the same write as the payment, and when it answers false nothing is charged, and the offer stays
    /// open to say why. `show` hands it over once that write is on the disk. For `KifuExtension` the manager stores
    /// the new slots itself, and either may be empty.
    struct Delivery {
        std::function<bool()> store;
        Action show;
    };

    /// By `ExchangeType`. The hint's entry follows the server's price whenever an exchange starts.
    static inline std::array<int, 3> Price{5, 25, 5};

    DiamondExchangeManager(ExchangeType type, Delivery delivery);

    /// Shows the offer, with the balance and what stands in the way of buying.
    void Open();
    void Close() { dialog.hide(); }
    bool isOpen() const { return dialog.visible() || resultDialog.visible(); }

    void DiamondExchange();
    /// For a delivery that is about to answer false: says why, in place of the usual reason.
    void explainRefusal(const LocalizedText& reason) { givenRefusal = &reason; }

protected:
    void onStart() override;

private:
    void refuse(const LocalizedText& reason);
    bool soldOut() const;
    /// False when it cannot be had now.
    bool store() const;

    ExchangeType exchangeType;
    Delivery delivery_;
    const LocalizedText* givenRefusal = nullptr;

    Dialog dialog;
    Label titleText{dialog, "titleText"};
    Label messageText{dialog, "messageText"};
    Label priceText{dialog, "priceText"};
    Label balanceText{dialog, "balanceText"};
    Label obstacleText{dialog, "obstacleText"};
    Button confirm{dialog, "DiamondExchange", [this] { DiamondExchange(); }};
    DismissButton cancel{dialog};

    /// Only for new slots: an answer or a hint is its own result.
    Dialog resultDialog;
    Label slotCountText{resultDialog, "slotCountText"};
    DismissButton closeResult{resultDialog};
};

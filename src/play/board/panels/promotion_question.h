#pragma once

#include <functional>

#include "engine/core/koma.h"
#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// Asks whether a piece is to promote.
class PromotionQuestion : public Dialog {
public:
    enum class Answer { Promote, Stay, Cancel };

    explicit PromotionQuestion(Bindable& owner) : Dialog(owner, "promateDialog", "dialogs/PromotionDialog.qml") {}

    /// `answered` runs once the dialog has closed; never, if it is hidden from outside.
    void ask(KOMAINF koma, std::function<void(Answer)> answered) {
        kind_ = kindOf(koma);
        answered_ = std::move(answered);
        show();
    }

private:
    void answer(Answer given) {
        hide();
        std::exchange(answered_, {})(given);
    }

    std::function<void(Answer)> answered_;
    Property<KOMAINF> kind_{*this, "kind", FU};
    Button promateYesButton{*this, "promateYesButton", [this] { answer(Answer::Promote); }};
    Button promateNoButton{*this, "promateNoButton", [this] { answer(Answer::Stay); }};
    DismissButton promateCancelButton{*this, "promateCancelButton", [this] { answer(Answer::Cancel); }};
};

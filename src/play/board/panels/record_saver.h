#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// Offers to keep a finished game in a record slot, once.
class RecordSaver {
public:
    /// `buttonOwner` holds the button that runs `check`, and the two rows of buttons under the result.
    RecordSaver(Bindable& screen, Bindable& buttonOwner, Action check, Action saved);

    void open() { kifuResultDialog.show(); }
    void UserKifuConfirmButton();
    /// Shows the first row while the game can still be saved, and the second otherwise.
    void UnderButtonReposi();

    /// Stores the finished game under a title, and answers the slot that it took; nothing when every slot is used.
    /// Empty without a game.
    std::function<std::optional<int>(const std::string& title)> saveRecord;

    Button kifuResultButton;
    std::array<Panel, 2> underButtons;

private:
    /// One line of news with a button to close it.
    struct Notice : Dialog {
        Notice(Bindable& owner, std::string name);

        /// The dialog's name, which is also the key of its text.
        Property<std::string> message{*this, "message", name()};
        DismissButton close{*this};
    };

    Action saved_;
    Dialog kifuResultDialog;
    TextField kifuTitleInputField{kifuResultDialog, "kifuTitleInputField"};
    Button confirm{kifuResultDialog, "UserKifuConfirmButton", [this] { UserKifuConfirmButton(); }};
    DismissButton close{kifuResultDialog};
    Notice kifuResultDialogInputNull;
    Notice kifuResultDialogFull;
    Notice kifuResultDialogSuccess;
};

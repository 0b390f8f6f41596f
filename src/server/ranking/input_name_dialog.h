#pragma once

#include <string>
#include <string_view>

#include "runtime/ui/dialog.h"
#include "server/ranking/ranking_counters.h"
#include "util/ui/dismiss_button.h"

/// Asks for the player's ranking name. It brings its own view: a screen holds one and shows it.
class InputNameDialog : public Dialog {
public:
    /// What the confirm button does: `InputName` or `ChangeUserName`.
    enum class Purpose { Register, Rename };

    /// In UTF-16 units, for every field that takes the name.
    static constexpr int maxNameLength = RankingCounters::RankingUserNameMax;

    InputNameDialog(Bindable& owner, std::string name, Purpose purpose = Purpose::Register);

    /// The rules of every field that takes the name: not blank, and none of `TextChacker::OutChar`.
    static bool NameAllowed(std::string_view name);

    /// Covers the confirm button while the text is empty or not allowed.
    void InputFieldCheck();
    /// Stores the name, and sends nothing.
    void InputName();
    /// Stores the name and, once the file holds it, sends it to both rankings and the posted problems; answers whether
    /// it did.
    bool ChangeUserName();

    /// Raised when the dialog has closed with a name stored.
    Event<> onNamed;
    /// Closes the dialog without a name. Hide it where one must be given.
    DismissButton later{*this, "NameLater"};

private:
    void accept(Purpose purpose);

    TextField inputField{*this, "inputField", maxNameLength};
    Label missText{*this, "missText", hidden};
    Button confirm;
};

#pragma once

#include "runtime/routine.h"
#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// The feedback form: a category and the player's address, from which it opens a mail to the support.
class FeedBackManager : public Dialog {
public:
    explicit FeedBackManager(Bindable& owner);

    void OpenMailer();
    /// Shows the complaint about the address for a moment.
    void GmailError();
    /// For a row of options on the form. The mail does not depend on it.
    void OnValueChengeToggle(int index);

    /// The chosen category, which stays chosen from one opening to the next.
    int dropDownIndex = 0;
    int nowSelectToggleIndex = 0;

private:
    void prepare();
    void DropDownChange() { dropDownIndex = dropdown.value; }

    DropDown dropdown{*this, "dropdown", [this](int) { DropDownChange(); }};
    TextField gmailInputField{*this, "gmailInputField"};
    /// The field's placeholder.
    Property<std::string> defaultLabel{*this, "defaultLabel"};
    Panel desLabel{*this, "desLabel"};
    Label errorLabel{*this, "errorLabel", hidden};
    Button sendButton{*this, "OpenMailer", [this] { OpenMailer(); }};
    DismissButton cancelButton{*this, "closeFeedback"};

    RoutineHandle hideError_;
};

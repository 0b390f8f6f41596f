/*
 * Writes the invitation's message and its two button texts at each showing, so that a change of
 * language or of the server's texts takes effect the next time it opens.
 */
#include "prompts/invitation/user_problem_jump_dialog.h"

#include "shell/language.h"

UserProblemJumpDialog::UserProblemJumpDialog(Bindable& owner, std::string name, Action accept)
    : Dialog(owner, std::move(name), "dialogs/UserProblemJump.qml"),
      yes(*this, "UserProblemJumpButton", std::move(accept)) {
    onShown += [this] { writeTexts(); };
}

void UserProblemJumpDialog::writeTexts() {
    // The Chinese strings are constants of this class, while the Japanese and English ones come
    // with the settings it inherits.
    text.text =
        LocalizedText{userProblemJumpMeesageString, userProblemJumpMeesageStringEN, userProblemJumpMeesageStringCN}
            .str();
    yes.text =
        LocalizedText{userProblemJumpButtonYString, userProblemJumpButtonYStringEN, userProblemJumpButtonYStringCN}
            .str();
    no.text =
        LocalizedText{userProblemJumpButtonNoString, userProblemJumpButtonNoStringEN, userProblemJumpButtonNoStringCN}
            .str();
}

/*
 * Takes the player's ranking name and accepts it only if `NameAllowed` agrees. Each edit and each
 * showing runs `InputFieldCheck`, which sets the warning and the confirm button. Confirming leads
 * to `accept`, which registers or renames, then closes the dialog and raises `onNamed`.
 */
#include "server/ranking/input_name_dialog.h"

#include <utility>

#include "runtime/log.h"
#include "server/ranking/ranking_counters.h"
#include "shell/save_then_confirm.h"
#include "util/text_chacker.h"

InputNameDialog::InputNameDialog(Bindable& owner, std::string name, Purpose purpose)
    : Dialog(owner, std::move(name), "dialogs/InputName.qml"),
      confirm(*this, "InputName", [this, purpose] { accept(purpose); }) {
    inputField.onChange += [this](const std::string&) { InputFieldCheck(); };
    onShown += [this] {
        inputField.text = RankingCounters::RankingUserName.get();
        // Checked here as well, so that the button and warning fit the stored name even if setting
        // the text raises no change.
        InputFieldCheck();
    };
}

bool InputNameDialog::NameAllowed(std::string_view name) {
    return TextChacker::Chack(name);
}

void InputNameDialog::InputFieldCheck() {
    const std::string& text = inputField.text;
    // An empty field shows no warning, yet the button stays off because a blank name is not
    // allowed. A single space shows the warning too.
    const bool refused = !text.empty() && !NameAllowed(text);
    if (refused) Debug::Log("不正な文字列があります");
    missText.setVisible(refused);
    confirm.enabled = NameAllowed(text);
}

void InputNameDialog::InputName() {
    RankingCounters::RankingUserName = inputField.text.get();
}

bool InputNameDialog::ChangeUserName() {
    return NameAllowed(inputField.text.get()) && RankingCounters::rename(inputField.text);
}

void InputNameDialog::accept(Purpose purpose) {
    if (!NameAllowed(inputField.text.get())) return;
    const auto done = [this] {
        hide();
        onNamed();
    };
    if (purpose == Purpose::Rename) {
        // When the rename is refused, the dialog stays open with the text in place and `onNamed`
        // is not raised.
        if (ChangeUserName()) done();
        return;
    }
    InputName();
    saveThenConfirm(done);
}

#include "play/board/panels/record_saver.h"

#include "runtime/log.h"
#include "shell/save_then_confirm.h"

RecordSaver::Notice::Notice(Bindable& owner, std::string name)
    : Dialog(owner, std::move(name), "dialogs/RecordSaveNotice.qml") {}

RecordSaver::RecordSaver(Bindable& screen, Bindable& buttonOwner, Action check, Action saved)
    : kifuResultButton(buttonOwner, "kifuResultButton", std::move(check)),
      underButtons{Panel(buttonOwner, "unsavedButtons", hidden), Panel(buttonOwner, "savedButtons", hidden)},
      saved_(std::move(saved)),
      kifuResultDialog(screen, "kifuResultDialog", "dialogs/RecordSaveDialog.qml"),
      kifuResultDialogInputNull(screen, "kifuResultDialogInputNull"),
      kifuResultDialogFull(screen, "kifuResultDialogFull"),
      kifuResultDialogSuccess(screen, "kifuResultDialogSuccess") {}

void RecordSaver::UserKifuConfirmButton() {
    if (!saveRecord) {
        Debug::Log("棋譜データが空");
    } else if (kifuTitleInputField.text->empty()) {
        kifuResultDialogInputNull.show();
    } else {
        // A record that cannot be saved takes no slot, so that another try does not save it twice.
        bool stored = false;
        changeThenConfirm([&] { stored = saveRecord(kifuTitleInputField.text); },
                          [&] {
                              if (!stored) return kifuResultDialogFull.show();
                              kifuResultDialogSuccess.show();
                              kifuResultDialog.hide();
                              kifuResultButton.hide();
                              saved_();
                          });
    }
}

void RecordSaver::UnderButtonReposi() {
    underButtons[0].setVisible(kifuResultButton.visible());
    underButtons[1].setVisible(!kifuResultButton.visible());
}

/*
 * Runs the saving of a finished game from the title dialog to the closing notice. The confirm
 * button leads to `UserKifuConfirmButton`, which stores through the `saveRecord` callback and
 * picks the notice for an empty title, for full slots or for success. The visibility of
 * `kifuResultButton` records whether saving is still on offer.
 */
#include "play/board/panels/record_saver.h"

#include "play/records/record_slots.h"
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
        // A record that cannot be saved takes no slot, so that another try does not save it twice, and the server
        // hears of the slot only once it is on the disk.
        std::optional<int> slot;
        // Both lambdas share `slot` by reference: the first fills it and the second reads it, so
        // both must run before this method returns.
        changeThenConfirm([&] { slot = saveRecord(kifuTitleInputField.text); },
                          [&] {
                              // With every slot used, the title dialog and the button stay and
                              // `saved_` does not run.
                              if (!slot) return kifuResultDialogFull.show();
                              RecordSlots::KifuSaved(*slot);
                              kifuResultDialogSuccess.show();
                              kifuResultDialog.hide();
                              kifuResultButton.hide();
                              saved_();
                          });
    }
}

void RecordSaver::UnderButtonReposi() {
    // The rows are set only here, so this must run again after the button is shown or hidden.
    underButtons[0].setVisible(kifuResultButton.visible());
    underButtons[1].setVisible(!kifuResultButton.visible());
}

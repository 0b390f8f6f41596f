/*
 * Varies two steps of the base class: which record fits, by comparing its value with the current
 * stage, and how it is drawn, by filling the game's own dialog instead of the phone's alert.
 */
#include "prompts/server_dialogs/server_data_dialogs.h"

#include "platform/utility.h"

namespace Quill::Android {

bool ServerDataDialogStage::JudgeDialogIfType(DialogIfType ifType, int ifValue) const {
    return ifType == DialogIfType::Stage ? ifValue == stage : ServerDataDialogBase::JudgeDialogIfType(ifType, ifValue);
}

void ServerDataDialogVGUI::present(DialogId, const AlertDialog::Paramater& alert, const DialogDto& record) {
    const bool japanese = Utility::Japanese();
    title.text = alert.title;
    message.text = alert.message;
    leftButton.text = japanese ? record.leftText : record.leftTextEn;
    centerButton.text = japanese ? record.centerText : record.centerTextEn;
    // An empty text is what hides the centre button here.
    centerButton.setVisible(!centerButton.text->empty());
    root.showInTurn();
}

void ServerDataDialogVGUI::OnCommonButton(DialogButtonType buttonType, int _int, const std::string& _string) {
    ServerDataDialogBase::OnCommonButton(buttonType, _int, _string);
    // Hidden after every press, also when the type asks for no action.
    root.hide();
}

}  // namespace Quill::Android

import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.recordSaveTitle
    message: texts.recordSaveMessage

    TextField { model: ui.kifuTitleInputField }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.cancel }
        PrimaryButton { model: ui.UserKifuConfirmButton; caption: texts.save }
    }
}

import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.accountDelete
    message: texts.accountDeleteWarning

    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.cancel }
        PrimaryButton { model: ui.OnClickDeleteButton; caption: texts.accountDeleteNow }
    }
}

import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.editorPosted
    message: texts.editorPostedText

    ButtonRow {
        PlainButton { model: ui.sharebutton; caption: texts.editorShare }
        PrimaryButton { model: ui.EditHub; caption: texts.editorDone }
    }
}

import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.resignQuestion

    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.resignNo }
        PrimaryButton { model: ui.Resignation; caption: texts.resignYes }
    }
}

import QtQuick
import "../controls"
import "../theme"

ModalDialog {
    model: ui
    title: texts.exitQuestion

    PaperButton { model: ui.urlButton; implicitHeight: Theme.controlHeight + Theme.gap }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.cancel }
        PrimaryButton { model: ui.GameEscalpe; caption: texts.exitQuit }
    }
}

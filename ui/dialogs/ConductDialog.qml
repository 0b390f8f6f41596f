import QtQuick
import "../controls"

ModalDialog {
    model: ui

    Paragraph { model: ui.conductText; horizontalAlignment: Text.AlignHCenter }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.problemConductNo }
        PrimaryButton { model: ui.ConductButton; caption: texts.problemConductYes }
    }
}

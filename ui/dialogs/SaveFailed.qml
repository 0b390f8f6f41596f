import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.saveFailedTitle
    message: (texts[ui.reason] || "") + (ui.takenBack ? "\n" + texts.saveFailedTakenBack : "")

    PrimaryButton { model: ui.Close; caption: texts.ok }
}

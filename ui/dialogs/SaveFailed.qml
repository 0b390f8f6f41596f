import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts[ui.title] || texts.saveFailedTitle
    message: (texts[ui.reason] || "") + (ui.takenBack ? "\n" + texts.saveFailedTakenBack : "")
             + (ui.keptUntilSaved ? "\n" + texts.saveFailedKeptUntilSaved : "")

    PrimaryButton { model: ui.Close; caption: texts.ok }
}

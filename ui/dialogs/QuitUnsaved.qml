import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.quitUnsavedTitle
    message: (texts[ui.reason] || "") + "\n" + texts.quitUnsavedLost

    ButtonRow {
        PlainButton { model: ui.QuitAnyway; caption: texts.quitUnsavedQuit }
        PrimaryButton { model: ui.Stay; caption: texts.quitUnsavedStay }
    }
}

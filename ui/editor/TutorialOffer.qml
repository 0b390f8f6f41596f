import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.editorTutorialTitle
    message: texts.editorTutorialOffer

    ButtonRow {
        PlainButton { model: ui.TutorialClose; caption: texts.editorTutorialNo }
        PrimaryButton { model: ui.TutorialOpen; caption: texts.editorTutorialYes }
    }
}

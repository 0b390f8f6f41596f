import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.editorDraftSaved
    message: texts.editorDraftSavedText

    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.editorKeepEditing }
        PrimaryButton { model: ui.EditHub; caption: texts.editorDone }
    }
}

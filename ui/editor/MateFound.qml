import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

ModalDialog {
    model: ui
    title: texts.editorMateFound

    Label {
        model: ui.chackCompreteTesuu
        Layout.fillWidth: true
        color: Theme.gold
        font { family: Theme.serif; pixelSize: Theme.displaySize; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }
    Card {
        model: ui.noUsedKomaMessege

        Paragraph { text: texts.editorPiecesLeftOver; color: Theme.warning; horizontalAlignment: Text.AlignHCenter }
    }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.editorKeepEditing }
        PrimaryButton { model: ui.EditPostOpenButton; caption: texts.editorPost }
    }
}

import QtQuick
import QtQuick.Layouts
import "../board"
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
        GridLayout {
            id: leftOver

            property QtObject model: ui.noUsedKomaMessege.noUsedKomaImageParent

            Layout.alignment: Qt.AlignHCenter
            columns: 4
            columnSpacing: Theme.gap

            Repeater {
                model: leftOver.model.rows

                RowLayout {
                    spacing: 2

                    Piece { koma: entry.koma; implicitWidth: 35; implicitHeight: 38 }
                    Label { model: entry }
                }
            }
        }
    }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.editorKeepEditing }
        PrimaryButton { model: ui.EditPostOpenButton; caption: texts.editorPost }
    }
}

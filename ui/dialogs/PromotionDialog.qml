import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../theme"

ModalDialog {
    model: ui
    title: texts.promotionQuestion
    color: Qt.alpha(Theme.night, 0.45)

    component Choice: PlainButton {
        id: choice

        property int koma
        property string words

        implicitHeight: 132

        Piece { x: (parent.width - width) / 2; y: Theme.gap; width: 74; height: 80; koma: choice.koma }
        Caption {
            x: 6
            y: 98
            width: parent.width - 2 * x
            text: choice.words
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ButtonRow {
        Choice { model: ui.promateYesButton; koma: ui.kind + 8; words: texts.promotionYes; fill: Theme.vermilion }
        Choice { model: ui.promateNoButton; koma: ui.kind; words: texts.promotionNo }
    }
    TextButton { model: ui.promateCancelButton; caption: texts.cancel; Layout.fillWidth: true }
}

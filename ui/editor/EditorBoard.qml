import QtQuick
import "../board"
import "../controls"
import "../theme"

// The board between the piece box and the attacker's hand, each with its name.
Item {
    property alias hint: hint.text

    component Note: Caption {
        x: 14
        height: 20
        color: Theme.muted
        font.pixelSize: Theme.smallSize
    }

    y: Theme.headerHeight - 6
    width: parent.width

    Note { text: texts.editorPieceBox }
    Board { model: ui.board; y: 22; height: parent.height - 2 * y; handHeight: 52; spacing: 6 }
    Note { id: handName; y: parent.height - height; text: texts.editorAttackerHand }
    Note {
        id: hint
        x: handName.x + handName.width + Theme.gap
        y: handName.y
        width: parent.width - x - handName.x
        color: Theme.gold
        horizontalAlignment: Text.AlignRight
    }
}

import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"

// The faces that the picked-up piece can be given.
ButtonRow {
    id: variants

    model: ui.komaChangeDialog
    spacing: 8

    Repeater {
        model: variants.model.editImages.rows

        PlainButton {
            model: entry
            icon: entry.koma === 0 ? "minus" : ""

            Piece { anchors.centerIn: parent; width: 40; height: 44; visible: entry.koma !== 0; koma: entry.koma }
        }
    }
    OutlineButton { model: variants.model.CancelChangeKoma; icon: "close"; implicitHeight: 50 }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// Sends the picked-up piece to a hand.
ButtonRow {
    // A tutorial's pointer stands over the first button whenever that can be used.
    property bool pointing: false

    model: ui.handButton
    spacing: 8

    PaperButton {
        model: ui.handButton.EditChangeButton
        caption: texts.editorToHand

        Art {
            x: (parent.width - width) / 2
            y: 6 - height
            width: 32
            height: 36
            rotation: 180
            visible: pointing && parent.usable
            name: "board/pointer"
        }
    }
    PaperButton { model: ui.handButton.EditChangeButton5; caption: texts.editorToBox }
}

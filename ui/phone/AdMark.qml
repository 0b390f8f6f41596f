import QtQuick
import "../controls"
import "../theme"

// The small framed word that tells an ad from the game.
Surface {
    id: mark

    property color ink: Theme.faint

    implicitWidth: word.implicitWidth + Theme.gap
    implicitHeight: word.implicitHeight + 2
    radius: 4
    color: "transparent"
    border.color: ink

    Caption {
        id: word
        anchors.centerIn: parent
        text: texts.adMark
        color: mark.ink
        font.pixelSize: Theme.smallSize - 2
    }
}

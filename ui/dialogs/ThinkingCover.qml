import QtQuick
import "../controls"
import "../theme"

// Keeps taps off the board while a mate is searched for.
Cover {
    model: ui

    Surface {
        anchors.centerIn: parent
        width: words.width + 2 * Theme.margin
        height: Theme.controlHeight
        radius: height / 2
        color: Theme.scrim

        Caption { id: words; anchors.centerIn: parent; text: texts.boardSearching; font.bold: true }
    }
}

import QtQuick
import "../theme"

InputFrame {
    property alias inputMethodHints: input.inputMethodHints

    implicitHeight: Theme.controlHeight
    editor: input

    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        clip: true
        color: Theme.text
        selectionColor: Theme.line
        selectByMouse: true
        font.family: Theme.sans
        font.pixelSize: Theme.bodySize
        verticalAlignment: TextInput.AlignVCenter
        onAccepted: focus = false
    }
}

import QtQuick
import QtQuick.Layouts
import "../theme"

// A caption with a switch; the whole row takes the tap.
Pressable {
    id: toggle

    property alias caption: label.text
    readonly property bool on: model.on

    Layout.fillWidth: true
    implicitHeight: Theme.minimumTouch
    opacity: usable ? 1 : Theme.disabledOpacity

    Caption {
        id: label
        anchors.left: parent.left
        anchors.right: track.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
    Surface {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        height: 28
        radius: height / 2
        color: toggle.on ? Theme.gold : Theme.line

        Surface {
            x: toggle.on ? parent.width - width - y : y
            y: 3
            width: height + (toggle.down ? 5 : 0)
            height: parent.height - 2 * y
            radius: height / 2
            color: Theme.paper

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}

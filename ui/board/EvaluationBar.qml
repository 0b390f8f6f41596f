import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// Who is ahead, as a tug between two colours. `fill` is the share of the left one.
Surface {
    id: bar

    required property QtObject model
    property color leftColor: Theme.blue
    property real fill: model.fill

    Layout.fillWidth: true
    visible: model.visible
    implicitHeight: 8
    radius: height / 2
    color: Theme.gold

    Behavior on fill { NumberAnimation { duration: 2 * Theme.quick; easing.type: Easing.OutQuad } }

    Surface { width: parent.width * bar.fill; height: parent.height; radius: parent.radius; color: bar.leftColor }
    Rectangle { anchors.centerIn: parent; width: 2; height: parent.height + 4; color: Theme.paper }
}

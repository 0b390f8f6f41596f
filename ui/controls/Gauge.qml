import QtQuick
import QtQuick.Layouts
import "../theme"

Rectangle {
    property QtObject model
    property real fill: model ? model.fill : 0
    property alias barColor: bar.color

    Layout.fillWidth: true
    visible: !model || model.visible
    implicitHeight: 8
    radius: height / 2
    color: Theme.night

    Rectangle {
        id: bar
        width: parent.width * parent.fill
        height: parent.height
        radius: parent.radius
        color: Theme.gold
    }
}

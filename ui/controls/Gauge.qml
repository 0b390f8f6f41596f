import QtQuick
import QtQuick.Layouts
import "../theme"

Surface {
    property QtObject model
    property real fill: model ? model.fill : 0
    property alias barColor: bar.color

    Layout.fillWidth: true
    visible: !model || model.visible
    implicitHeight: 8
    radius: height / 2
    color: Theme.night

    Surface {
        id: bar
        width: parent.width * parent.fill
        height: parent.height
        radius: parent.radius
        color: Theme.gold
    }
}

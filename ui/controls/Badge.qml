import QtQuick
import "../theme"

// A dot, or a short text, on the top right corner of its parent.
Surface {
    property QtObject model
    property string text: model && model.text || ""

    anchors.horizontalCenter: parent.right
    anchors.horizontalCenterOffset: -width / 2 + 4
    anchors.verticalCenter: parent.top
    anchors.verticalCenterOffset: 3
    visible: !model || model.visible
    width: text ? Math.max(height, count.implicitWidth + 12) : height
    height: text ? 20 : 14
    radius: height / 2
    color: Theme.vermilion

    Caption {
        id: count
        anchors.centerIn: parent
        text: parent.text
        font.pixelSize: Theme.smallSize - 1
        font.bold: true
    }
}

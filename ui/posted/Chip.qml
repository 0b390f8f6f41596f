import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Rectangle {
    property alias text: caption.text
    property alias ink: caption.color

    Layout.minimumWidth: Math.min(implicitWidth, 80)
    Layout.maximumWidth: implicitWidth
    implicitWidth: Math.ceil(caption.implicitWidth) + 14
    implicitHeight: 20
    radius: height / 2
    color: Theme.indigo

    Caption {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 12
        color: Theme.muted
        font.pixelSize: Theme.smallSize - 2
        fontSizeMode: Text.FixedSize
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// One number of a result under its caption. In a row, figures share the width evenly.
Surface {
    id: figure

    property string caption
    property alias value: number.model
    property alias ink: number.color

    Layout.fillWidth: true
    Layout.preferredWidth: 100
    implicitHeight: 58
    radius: Theme.radius
    color: Theme.night

    Caption {
        x: 6
        y: 5
        width: parent.width - 2 * x
        text: figure.caption
        color: Theme.muted
        font.pixelSize: Theme.smallSize - 1
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: number
        x: 6
        y: 22
        width: parent.width - 2 * x
        font.pixelSize: Theme.largeSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
}

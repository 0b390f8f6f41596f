import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// What the player has just got: a large coin in a ring of light, and how many.
ColumnLayout {
    id: gain

    property alias picture: coin.model
    property alias label: number.model
    property real arrival: 1

    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    spacing: 0

    NumberAnimation on arrival {
        running: gain.visible
        from: 0
        to: 1
        duration: 450
        easing.type: Easing.OutBack
    }
    Surface {
        implicitWidth: 124
        implicitHeight: 124
        radius: width / 2
        color: Qt.alpha(Theme.gold, 0.12)
        border.color: Qt.alpha(Theme.gold, 0.3)

        Picture {
            id: coin
            anchors.centerIn: parent
            width: 88
            height: 88
            name: model ? model.source : "coin_gold"
            scale: gain.arrival
        }
    }
    Label {
        id: number
        Layout.alignment: Qt.AlignHCenter
        color: Theme.gold
        font.pixelSize: Theme.displaySize
        font.bold: true
    }
}

import QtQuick
import "../controls"
import "../theme"

// The box of lots. `stick` runs from 0 to 1 as one comes out.
Item {
    id: box

    property real stick: 0

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 14
    width: 120
    height: 210

    Art { anchors.fill: parent; name: "fortune_box" }
    Surface {
        x: 56
        y: 22 - height
        width: 8
        height: 56 * box.stick
        radius: 2
        color: Theme.paper

        Surface { width: parent.width; height: Math.min(12, parent.height); radius: 2; color: Theme.gold }
    }
    Caption {
        x: 41
        y: 58
        width: 38
        height: 124
        text: texts.rewardsFortuneBox
        color: Theme.ink
        font.family: Theme.serif
        font.pixelSize: 24
        font.bold: true
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Text.AlignHCenter
    }
}

import QtQuick
import "../controls"
import "../theme"

// One day of the login bonus's cycle: still to come, just received, or past.
Surface {
    id: day

    property QtObject model
    property int number
    readonly property bool received: model.state === 1
    readonly property bool past: model.state === 2

    implicitWidth: 78
    implicitHeight: 92
    radius: Theme.radius
    color: received ? Theme.paper : past ? Theme.night : Theme.raised

    Behavior on color { ColorAnimation { duration: Theme.quick } }

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 5
        text: texts.rewardsDay.arg(day.number)
        color: day.received ? Theme.ink : Theme.muted
        font.pixelSize: Theme.smallSize
    }
    Picture {
        model: day.model.giftImage
        anchors.centerIn: parent
        width: 38
        height: 38
    }
    Label {
        model: day.model.numText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        color: day.received ? Theme.ink : Theme.text
        font.pixelSize: Theme.smallSize
        font.bold: true
    }
    Surface {
        id: stamp
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: day.past ? 0 : 20
        anchors.verticalCenterOffset: day.past ? 6 : 14
        width: day.past ? 38 : 28
        height: width
        radius: width / 2
        color: day.past ? Theme.raised : Theme.vermilion
        opacity: day.received || day.past ? 1 : 0
        scale: 3 - 2 * opacity

        Behavior on opacity { enabled: !day.past; NumberAnimation { duration: 2 * Theme.quick } }

        Icon { anchors.centerIn: parent; name: "check"; size: 18; tint: day.past ? Theme.muted : Theme.paper }
    }
}

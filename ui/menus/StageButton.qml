import QtQuick
import "../controls"
import "../theme"

// Paper once cleared, gold while it is open to play, dark while locked.
Pressable {
    id: stage

    readonly property bool locked: model.cover.visible
    readonly property bool cleared: model.starIcon.visible

    Surface {
        readonly property color fill: stage.locked ? Theme.raised : stage.cleared ? Theme.paper : Theme.gold

        anchors.fill: parent
        anchors.margins: stage.model.pressed ? 1 : 0
        radius: Theme.radius
        color: stage.model.pressed ? Qt.darker(fill, 1.2) : fill
    }
    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: stage.locked ? -10 : stage.model.bestTimeText.text ? -15 : -2
        model: stage.model.mainText
        color: stage.locked ? Theme.faint : Theme.ink
        font { family: Theme.serif; pixelSize: stage.model.stageNum >= 1000 ? 30 : Theme.displaySize; bold: true }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 32
        spacing: 3

        Icon {
            property QtObject model: stage.model.starIcon

            anchors.verticalCenter: parent.verticalCenter
            visible: model.visible
            size: 15
            name: "star"
            tint: Theme.darkGold
        }
        Label {
            model: stage.model.bestTimeText
            color: stage.locked ? Theme.faint : Theme.ink
            font.pixelSize: Theme.smallSize + 1
        }
    }
    // Takes the press, but unlike a `Cover` leaves the wheel to the list.
    MouseArea {
        property QtObject model: stage.model.cover

        anchors.fill: parent
        visible: model.visible

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 28
            visible: !stage.model.bestTimeText.text
            size: 16
            name: "lock"
            tint: Theme.faint
        }
    }
}

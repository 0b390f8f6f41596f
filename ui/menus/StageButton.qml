import QtQuick
import "../controls"
import "../theme"

// Paper once cleared, gold while it is open to play, dark while locked.
Item {
    id: stage

    property QtObject node
    readonly property bool locked: node.cover.visible
    readonly property color fill: locked ? Theme.raised : node.starIcon.visible ? Theme.paper : Theme.gold
    readonly property color ink: locked ? Theme.faint : Theme.ink

    Pressable {
        anchors.fill: parent
        model: stage.node

        Surface {
            anchors.fill: parent
            anchors.margins: stage.node.pressed ? 1 : 0
            radius: Theme.radius
            color: stage.node.pressed ? Qt.darker(stage.fill, 1.2) : stage.fill
        }
        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: stage.locked || stage.node.bestTimeText.text ? -13 : -2
            model: stage.node.mainText
            color: stage.ink
            font { family: Theme.serif; pixelSize: stage.node.stageNum >= 1000 ? 30 : Theme.displaySize; bold: true }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 30
            spacing: 3

            Icon {
                property QtObject model: stage.node.starIcon

                anchors.verticalCenter: parent.verticalCenter
                visible: model.visible
                size: 15
                name: "star"
                tint: Theme.darkGold
            }
            Label { model: stage.node.bestTimeText; color: stage.ink; font.pixelSize: Theme.smallSize + 1 }
        }
    }
    // Takes the press, but unlike a `Cover` leaves the wheel to the list.
    MouseArea {
        property QtObject model: stage.node.cover

        anchors.fill: parent
        visible: model.visible

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 28
            visible: !stage.node.bestTimeText.text
            size: 16
            name: "lock"
            tint: Theme.faint
        }
    }
}

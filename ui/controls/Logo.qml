import QtQuick
import "../theme"

// The game's emblem over its name.
Column {
    spacing: 2

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 108
        name: "emblem"

        Caption {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 5
            text: "詰"
            color: Theme.ink
            font { family: Theme.serif; pixelSize: 62; bold: true }
        }
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        text: texts.gameTitle
        font.pixelSize: 40
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "MARROWGATE"
        color: Theme.gold
        font { pixelSize: Theme.smallSize; letterSpacing: 5 }
    }
}

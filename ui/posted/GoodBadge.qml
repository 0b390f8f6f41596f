import QtQuick
import "../controls"
import "../theme"

// The goods newly gained, on the upper edge of its parent.
Rectangle {
    required property QtObject model

    x: parent.width - width + 4
    y: -7
    width: gain.width + 14
    height: 20
    visible: model.visible
    radius: height / 2
    color: Theme.gold

    Count {
        id: gain
        anchors.centerIn: parent
        icon: "heart"
        value: parent.model.goodIconText
        ink: Theme.ink
    }
}

import QtQuick
import "../theme"

// Gold and vermilion leaves that burst from the middle of its parent's top edge, once, when it is made.
Item {
    id: effect

    readonly property int leafCount: 36
    property real time: 0

    x: parent.width / 2
    visible: time < 1

    NumberAnimation on time { from: 0; to: 1; duration: 1500 }

    Repeater {
        model: effect.leafCount

        Rectangle {
            // Spread by the golden ratio, which looks random and is the same in every run.
            readonly property real spread: index * 0.618 % 1
            readonly property real flight: 1 - Math.pow(1 - effect.time, 3)

            x: (index / (effect.leafCount - 1) - 0.5) * 440 * flight
            y: -(160 + 340 * spread) * flight + 190 * effect.time * effect.time
            width: 7 + index % 3 * 2
            height: width * 0.6
            rotation: index * 47 + (index % 2 ? 540 : -540) * effect.time
            opacity: Math.min(1, 3 * (1 - effect.time))
            antialiasing: true
            color: [Theme.gold, Theme.paper, Theme.vermilion][index % 3]
        }
    }
}

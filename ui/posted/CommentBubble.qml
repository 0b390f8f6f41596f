import QtQuick
import "../controls"
import "../theme"

// The start of a comment, which rises over its row and fades.
Animated {
    x: parent.width - width - 42
    y: 46 - 18 * progress
    width: words.width + 24
    height: 30
    opacity: Math.min(1, 8 * progress, 5 * (1 - progress))

    Rectangle { x: parent.width - 24; y: parent.height - 7; width: 10; height: 10; rotation: 45; color: Theme.paper; antialiasing: true }
    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.paper }
    Label { id: words; anchors.centerIn: parent; model: parent.model.comment; color: Theme.ink; font.pixelSize: Theme.smallSize + 1 }
}

import QtQuick
import "../controls"

// From one square's centre to another's, stopping short of the letters at both ends.
Item {
    id: arrow

    property point from
    property point to
    property color color
    readonly property int clearance: 18

    x: from.x
    y: from.y
    width: Math.hypot(to.x - from.x, to.y - from.y)
    transformOrigin: Item.TopLeft
    rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI

    Rectangle {
        x: arrow.clearance
        y: -height / 2
        width: head.x + 2 - x
        height: 6
        antialiasing: true
        color: arrow.color
    }
    Art {
        id: head
        x: arrow.width - arrow.clearance - width + 4
        y: -height / 2
        width: 20
        height: 20
        name: "arrow_head"
        tint: arrow.color
    }
}

import QtQuick
import "../controls"
import "../theme"

// A check line between two points.
Surface {
    property point start
    property point end

    x: start.x
    y: start.y - height / 2
    width: Math.hypot(end.x - start.x, end.y - start.y)
    height: 4
    radius: height / 2
    transformOrigin: Item.Left
    rotation: Math.atan2(end.y - start.y, end.x - start.x) * 180 / Math.PI
    antialiasing: true
    color: Theme.check
}

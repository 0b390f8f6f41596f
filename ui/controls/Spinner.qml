import QtQuick
import "../theme"

Icon {
    property QtObject model

    visible: !model || model.visible
    name: "spinner"
    size: 36
    tint: Theme.gold

    RotationAnimation on rotation {
        running: visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}

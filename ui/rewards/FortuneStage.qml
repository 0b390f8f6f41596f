import QtQuick
import "../controls"

// The shrine gate, and under it the three stages of a draw.
Art {
    implicitWidth: 400
    implicitHeight: 380
    name: "fortune_gate"

    Animated {
        model: ui.divineAnimation1
        anchors.fill: parent

        FortuneBox {}
    }
    Animated {
        id: shake

        // The box is shaken for the first part of the clip; then the stick rises.
        readonly property real shaking: Math.min(progress / 0.7, 1)

        model: ui.divineAnimation2
        anchors.fill: parent

        FortuneBox {
            anchors.bottomMargin: 14 + 30 * Math.sin(shake.shaking * Math.PI)
            rotation: 16 * Math.sin(shake.shaking * 8 * Math.PI)
            stick: Math.max(0, (shake.progress - 0.7) / 0.3)
        }
    }
    Animated {
        id: unfold
        model: ui.divineAnimation3
        anchors.fill: parent

        FortuneBox { stick: 1; opacity: Math.max(0, 1 - 4 * unfold.progress) }
        FortuneSlip {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            paper: ui.paperImage
            opening: Math.min(1, 3 * unfold.progress)
        }
    }
}

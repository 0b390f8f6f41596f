import QtQuick
import "../controls"
import "../theme"

// What lies over a square or a hand piece: the mark of a target, of the answer, and a tutorial's pointer.
Item {
    id: marks

    required property QtObject node

    // A dot on an empty square, a frame around a piece that can be taken.
    Surface {
        readonly property bool capture: marks.node.koma !== 0

        anchors.centerIn: parent
        visible: marks.node.markStyle === 0 || marks.node.markStyle === 1
        width: capture ? parent.width - 1 : Math.round(parent.width * 0.36)
        height: capture ? parent.height - 1 : width
        radius: capture ? 4 : width / 2
        color: Qt.alpha(Theme.vermilion, capture ? 0.14 : 0.75)
        border.color: Theme.vermilion
        border.width: capture ? 2 : 0
    }
    Surface {
        anchors.fill: parent
        visible: marks.node.hintMark
        radius: 4
        color: Qt.alpha(Theme.hint, 0.16)
        border.color: Theme.hint
        border.width: 3
    }
    Art {
        property real bob: 0

        x: (parent.width - width) / 2
        y: parent.height - 8 + bob
        width: 32
        height: 36
        visible: marks.node.tutorialMark
        name: visible ? "board/pointer" : ""

        SequentialAnimation on bob {
            running: marks.node.tutorialMark
            loops: Animation.Infinite

            NumberAnimation { to: 8; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 450; easing.type: Easing.InOutSine }
        }
    }
}

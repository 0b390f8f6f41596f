import QtQuick
import "../theme"

// The piece of a square or of a hand: it rises and breathes while it is picked up, and settles when it has moved.
Piece {
    id: piece

    required property QtObject node
    property real lift: node.fly ? 1 : 0
    property real breath: 0
    property real impact: 0
    readonly property int landings: node.landings

    koma: node.koma
    visible: koma !== 0 && !node.vacated
    scale: 1 + lift * (0.14 + 0.05 * breath) + 0.16 * impact
    y: -4 * lift
    onLandingsChanged: if (node.lastMove) settle.restart()
    Component.onCompleted: if (node.lastMove) settle.restart()

    Behavior on lift { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
    NumberAnimation { id: settle; target: piece; property: "impact"; from: 1; to: 0; duration: Theme.quick }
    SequentialAnimation on breath {
        running: piece.node.fly
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: 1; duration: 1000; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 1000; easing.type: Easing.InOutSine }
    }
}

import QtQuick

// A `BoardView` between its two hands, as wide as the screen. Give it less height and the ranks close up.
Item {
    id: board

    required property QtObject model
    property int handHeight: 56
    property int spacing: 8
    readonly property alias surface: surface

    visible: model.visible
    implicitWidth: 450
    implicitHeight: 478 + 2 * (handHeight + spacing)

    BoardSurface {
        id: surface
        model: board.model
        x: 4
        y: board.handHeight + board.spacing
        width: board.width - 2 * x
        height: board.height - 2 * y
    }
    Repeater {
        model: 2

        HandStrip {
            required property int index

            board: surface.model
            side: index
            x: 10
            y: upper ? 0 : parent.height - height
            width: parent.width - 2 * x
            height: parent.handHeight
        }
    }
}

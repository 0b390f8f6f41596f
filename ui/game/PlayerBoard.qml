import QtQuick
import "../board"
import "../controls"
import "../theme"

// The board of a game, with each side's name at the free end of its hand and the thinking meter over the upper one.
Board {
    id: board

    // Which name is lit.
    property bool upperToMove
    property bool lowerToMove
    // The thinking meter, on a screen that has one.
    property QtObject meter

    component SideName: Surface {
        property alias label: name.model
        property bool lit

        width: 52
        height: 26
        radius: 6
        color: lit ? Theme.gold : Theme.indigo

        Label {
            id: name
            anchors.fill: parent
            anchors.margins: 3
            color: parent.lit ? Theme.ink : Theme.muted
            font.pixelSize: Theme.smallSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    model: ui.board

    SideName {
        x: 17
        y: (board.handHeight - height) / 2
        label: ui.upperSideText
        lit: board.upperToMove
    }
    SideName {
        x: parent.width - width - 17
        y: parent.height - (board.handHeight + height) / 2
        label: ui.lowerSideText
        lit: board.lowerToMove
    }
    Gauge {
        model: board.meter
        x: Theme.margin
        y: -height - 3
        width: parent.width - 2 * x
        height: 4
        opacity: fill > 0 ? 1 : 0
        barColor: Theme.paper
    }
}

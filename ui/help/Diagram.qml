import QtQuick
import "../board"
import "../controls"
import "../theme"

// The far right corner of a board, five squares each way, and a piece stand. A place is [column, row] from the top
// left; the stand is [5, 4].
Item {
    id: diagram

    // Five texts of five letters: capitals for the player's pieces, small letters for the opponent's, "." for none.
    property var rows: []
    property string hand
    // Pairs of places: moves that may be played, moves that may not, and attacks on a king.
    property var moves: []
    property var fouls: []
    property var checks: []
    // Places that are ruled out.
    property var crosses: []

    readonly property int side: 5
    readonly property int cellWidth: 62
    readonly property int cellHeight: 68
    readonly property int rim: 8

    function code(letter) {
        const kind = ".PLNSGBRK".indexOf(letter.toUpperCase())
        return kind > 0 && letter === letter.toLowerCase() ? kind + 16 : kind
    }
    function centre(place) {
        const standGap = place[0] === side ? rim + Theme.gap : 0
        return Qt.point(rim + (place[0] + 0.5) * cellWidth + standGap, rim + (place[1] + 0.5) * cellHeight)
    }

    implicitWidth: board.width + (hand ? Theme.gap + cellWidth : 0)
    implicitHeight: board.height

    Surface {
        id: board
        width: diagram.side * diagram.cellWidth + 2 * diagram.rim
        height: diagram.side * diagram.cellHeight + 2 * diagram.rim
        radius: 4
        color: Theme.lightWood

        Repeater {
            model: diagram.side * diagram.side

            Rectangle {
                readonly property int column: index % diagram.side
                readonly property int row: Math.floor(index / diagram.side)

                x: diagram.rim + column * diagram.cellWidth
                y: diagram.rim + row * diagram.cellHeight
                width: diagram.cellWidth + 1
                height: diagram.cellHeight + 1
                color: "transparent"
                border.color: Theme.grain

                Piece { anchors.fill: parent; visible: koma > 0; koma: diagram.code(diagram.rows[parent.row][parent.column]) }
            }
        }
    }
    Surface {
        anchors { right: parent.right; bottom: parent.bottom; bottomMargin: diagram.rim }
        visible: diagram.hand !== ""
        width: diagram.cellWidth
        height: diagram.cellHeight
        radius: 4
        color: Theme.raised

        Piece { anchors.fill: parent; koma: diagram.code(diagram.hand) }
    }

    Repeater {
        model: diagram.moves
        Arrow { from: diagram.centre(modelData[0]); to: diagram.centre(modelData[1]); color: Theme.hint }
    }
    Repeater {
        model: diagram.checks
        Arrow { from: diagram.centre(modelData[0]); to: diagram.centre(modelData[1]); color: Theme.vermilion }
    }
    Repeater {
        model: diagram.fouls
        Arrow { from: diagram.centre(modelData[0]); to: diagram.centre(modelData[1]); color: Theme.softInk }
    }
    Repeater {
        model: diagram.crosses.concat(diagram.fouls.map(foul => foul[1]))

        Icon {
            // On a piece it moves to the corner, clear of the letter.
            readonly property bool onPiece: diagram.rows[modelData[1]][modelData[0]] !== "."

            x: diagram.centre(modelData).x - (onPiece ? 0 : size / 2)
            y: diagram.centre(modelData).y - (onPiece ? 0 : size / 2)
            size: onPiece ? 40 : 52
            name: "close"
            tint: Theme.vermilion
        }
    }
}

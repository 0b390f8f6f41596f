import QtQuick
import "../controls"
import "../theme"

// The 81 squares of a `BoardView`, at any size. `Board` adds the hands.
Rectangle {
    id: surface

    required property QtObject model
    readonly property bool turned: model.turned
    readonly property int cellWidth: Math.floor((width - 28) / 9)
    readonly property int cellHeight: Math.floor((height - 28) / 9)
    readonly property bool dimmed: model.shadowBoard || model.tutorialFilter

    // The top left corner of a square, within the grid. A sliding piece has fractions.
    function columnX(file) { return (turned ? file - 1 : 9 - file) * cellWidth }
    function rowY(rank) { return (turned ? 9 - rank : rank - 1) * cellHeight }
    function centreOf(place) { return Qt.point(columnX(place.x) + cellWidth / 2, rowY(place.y) + cellHeight / 2) }

    visible: model.visible
    implicitWidth: 442
    implicitHeight: Math.round((width - 28) * 50 / 46) + 28
    radius: 4
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.lightWood }
        GradientStop { position: 1; color: Theme.wood }
    }

    // Most squares are empty or hold a piece at rest. Making no more than that keeps the board quick to open.
    Component {
        id: plainPiece

        Piece { koma: parent.parent.model.koma; turned: surface.turned; width: surface.cellWidth; height: surface.cellHeight }
    }
    Component {
        id: markedSquare

        Item {
            id: face

            readonly property Item square: parent.parent
            readonly property QtObject node: square.model

            width: surface.cellWidth
            height: surface.cellHeight

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 1
                anchors.topMargin: 1
                color: face.node.fly || face.square.containsPress ? Theme.pickedSquare
                     : face.square.lit && surface.dimmed ? Theme.lightWood
                     : face.node.lastMove ? Theme.lastMove : "transparent"
            }
            NodePiece { node: face.node; turned: surface.turned; width: face.width; height: face.height }
            NodeMarks { node: face.node; width: face.width + 1; height: face.height + 1 }
        }
    }
    Item {
        id: grid
        x: Math.round((surface.width - width) / 2)
        y: Math.round((surface.height - height) / 2)
        width: 9 * surface.cellWidth
        height: 9 * surface.cellHeight

        Repeater {
            model: 9

            Item {
                Text {
                    x: (index + 0.5) * surface.cellWidth - width / 2
                    y: -7 - height / 2
                    text: surface.turned ? index + 1 : 9 - index
                    color: Theme.grain
                    font.family: Theme.sans
                    font.pixelSize: 11
                }
                Text {
                    x: grid.width + 7.5 - width / 2
                    y: (index + 0.5) * surface.cellHeight - height / 2
                    text: (app.komaLanguage === 0 ? "一二三四五六七八九" : "123456789")[surface.turned ? 8 - index : index]
                    color: Theme.grain
                    font.family: Theme.sans
                    font.pixelSize: 11
                }
            }
        }
        Repeater {
            model: 10

            Item {
                Surface { x: index * surface.cellWidth; width: 1; height: grid.height + 1; color: Theme.grain }
                Surface { y: index * surface.cellHeight; width: grid.width; height: 1; color: Theme.grain }
            }
        }
        Repeater {
            model: 4

            Surface {
                x: (index % 2 ? 6 : 3) * surface.cellWidth - 2
                y: (index < 2 ? 3 : 6) * surface.cellHeight - 2
                width: 5
                height: 5
                radius: 2.5
                color: Theme.grain
            }
        }
        Repeater {
            model: surface.model.squares.rows

            Pressable {
                // A piece that has been picked up needs its animations to come down again.
                property bool wasPressed: false
                readonly property bool lit: entry.goAble || entry.fly || entry.raised || entry.tutorialMark
                readonly property bool plain: !(lit || wasPressed || entry.lastMove || entry.hintMark || entry.vacated)

                model: entry
                x: surface.columnX(entry.file)
                y: surface.rowY(entry.rank)
                z: !lit ? 0 : entry.tutorialMark ? 5 : entry.fly ? 4 : 3
                width: surface.cellWidth
                height: surface.cellHeight
                onContainsPressChanged: wasPressed = true

                Loader { sourceComponent: !parent.plain ? markedSquare : entry.koma ? plainPiece : null }
            }
        }
        // Over the pieces, or a check from the next square would not show.
        Repeater {
            model: surface.model.lines

            LineImage { z: 1; start: surface.centreOf(modelData.start); end: surface.centreOf(modelData.end) }
        }
        Surface {
            x: -grid.x
            y: -grid.y
            z: 2
            width: surface.width
            height: surface.height
            radius: surface.radius
            visible: opacity > 0
            color: Theme.night
            opacity: surface.model.tutorialFilter ? 0.5 : surface.dimmed ? 0.2 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
            Cover { visible: surface.model.tutorialFilter }
        }
        Piece {
            x: surface.columnX(surface.model.slidingPlace.x)
            y: surface.rowY(surface.model.slidingPlace.y)
            z: 6
            width: surface.cellWidth
            height: surface.cellHeight
            visible: koma !== 0
            koma: surface.model.slidingKoma
            turned: surface.turned
            scale: 1.14
        }
    }
}

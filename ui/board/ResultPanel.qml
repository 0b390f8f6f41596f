import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// The result, as a sheet at the foot of its parent. Its handle tucks all but the heading away, to show the board.
Item {
    id: panel

    required property QtObject model
    // For a win, a loss and a draw.
    property var headings: [texts.resultWon, texts.resultLost, texts.resultDrawn]
    property var seals: ["勝", "負", "分"]
    default property alias content: body.data
    // A label that stands in for `headings`.
    property QtObject headingModel
    property bool won: model.result === 0
    readonly property real tucked: model.travel * model.travel * (3 - 2 * model.travel)
    property real presence: 0

    width: parent.width
    height: column.implicitHeight + Theme.gap + Theme.margin - 4
    y: parent.height - height + tucked * (height - headingRow.height - 2 * Theme.gap) + 14 * (1 - presence)
    visible: model.visible
    opacity: presence

    NumberAnimation on presence { running: panel.visible; from: 0; to: 1; duration: 2 * Theme.quick; easing.type: Easing.OutCubic }

    Loader {
        width: parent.width
        active: panel.visible && panel.won
        sourceComponent: Item { WinEffect {} }
    }
    Surface {
        x: -1
        width: parent.width + 2
        height: parent.height + radius
        radius: 2 * Theme.radius
        color: Theme.indigo
        border.color: panel.won ? Theme.gold : Theme.line

        Cover {}
    }
    ColumnLayout {
        id: column
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gap

        RowLayout {
            id: headingRow
            spacing: Theme.gap

            Surface {
                implicitWidth: 52
                implicitHeight: 52
                radius: 8
                color: panel.won ? Theme.vermilion : Theme.raised
                rotation: panel.won ? -6 : 0
                scale: 1.6 - 0.6 * panel.presence
                antialiasing: true

                Text {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -1
                    text: panel.seals[panel.model.result] || ""
                    color: panel.won ? Theme.paper : Theme.muted
                    font.family: Theme.pieceFont
                    font.pixelSize: Theme.displaySize
                    font.bold: true
                }
            }
            ColumnLayout {
                spacing: -3

                Heading {
                    property QtObject model: panel.headingModel

                    text: model ? model.text : panel.headings[panel.model.result] || ""
                    color: panel.won ? Theme.gold : Theme.text
                    font.pixelSize: Theme.headingSize + 4
                    horizontalAlignment: Text.AlignLeft
                }
                Paragraph { model: panel.model.endText; color: Theme.muted; font.pixelSize: Theme.smallSize }
            }
            IconButton { model: panel.model.ResultDialogMove; icon: panel.model.resultDialogUp ? "up" : "down" }
        }
        ColumnLayout {
            id: body
            spacing: Theme.gap
        }
    }
}

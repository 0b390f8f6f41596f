import QtQuick
import "../controls"
import "../theme"

// The pieces that one side holds, starting from that player's left.
Surface {
    id: strip

    required property QtObject board
    required property int side
    readonly property bool upper: (side === 1) !== board.turned

    implicitHeight: 56
    radius: Theme.radius - 2
    color: Theme.raised

    Row {
        x: 4
        width: parent.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        layoutDirection: strip.upper ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: (strip.side === 0 ? strip.board.senteHand : strip.board.goteHand).rows

            Pressable {
                id: slot

                model: entry
                width: Math.min(52, Math.floor((strip.width - 8) / 8))
                height: strip.height - 2
                opacity: strip.board.tutorialFilter && !entry.raised && !entry.fly ? Theme.disabledOpacity : 1

                Loader {
                    anchors.fill: parent
                    active: entry.visible
                    sourceComponent: Item {
                        Surface {
                            anchors.fill: parent
                            visible: entry.fly || slot.containsPress
                            radius: 6
                            color: Qt.alpha(Theme.gold, 0.2)
                            border.color: Theme.gold
                            border.width: 2
                        }
                        Item {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: 1
                            height: Math.min(50, slot.height - 2)
                            width: Math.round(height * 46 / 50)

                            NodePiece { node: entry; turned: strip.board.turned; width: parent.width; height: parent.height }
                        }
                        Surface {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            visible: entry.count > 1
                            width: Math.max(height, count.width + 7)
                            height: 19
                            radius: height / 2
                            color: Theme.night
                            border.color: Theme.gold

                            Text {
                                id: count
                                anchors.centerIn: parent
                                anchors.verticalCenterOffset: -0.5
                                text: entry.count > 1 ? entry.count : ""
                                color: Theme.text
                                font.family: Theme.sans
                                font.pixelSize: Theme.smallSize
                                font.bold: true
                            }
                        }
                        Loader {
                            anchors.fill: parent
                            active: entry.hintMark || entry.tutorialMark
                            sourceComponent: NodeMarks { node: entry }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// One lesson, under the heading of its chapter if it is the first of that.
Column {
    spacing: 8

    Label { model: entry.josekiChapterText; color: Theme.gold; font { family: Theme.serif; pixelSize: Theme.largeSize; bold: true } }
    Pressable {
        id: card
        model: entry
        width: parent.width
        height: 100

        Surface {
            anchors.fill: parent
            radius: Theme.radius
            color: card.down ? Theme.line : Theme.raised
            border.color: Theme.gold
            border.width: entry.selected ? 2 : 0
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap + 2
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            ColumnLayout {
                spacing: 2

                RowLayout {
                    spacing: 4

                    Label { model: entry.titleText; rightPadding: 8; font { family: Theme.japaneseSans; pixelSize: Theme.largeSize; bold: true } }
                    Icon { visible: entry.achieved; size: 16; name: "check"; tint: Theme.green }
                    Label { model: entry.achievedImage; color: entry.achieved ? Theme.green : Theme.gold; font.pixelSize: Theme.smallSize }
                }
                Paragraph { model: entry.descriptionText; color: Theme.muted; font { family: Theme.japaneseSans; pixelSize: Theme.smallSize + 1 } }
            }
            PaperButton {
                model: entry.Replay
                Layout.fillWidth: false
                Layout.preferredWidth: 70
                implicitHeight: Theme.minimumTouch
                caption: texts.lessonsWatch
            }
        }
    }
}

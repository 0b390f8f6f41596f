import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// A tutorial's page. It lies at the foot of the screen, so that the board it speaks of stays in view.
Cover {
    model: ui
    color: Qt.alpha(Theme.night, 0.2)

    Card {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        padding: Theme.gap + 2
        spacing: Theme.gap / 2
        color: Theme.paper
        border.color: Theme.gold
        border.width: 2

        Paragraph { Layout.minimumHeight: 48; model: ui.mainText; color: Theme.ink }
        RowLayout {
            Repeater {
                model: ui.pageCount > 1 ? ui.pageCount : 0

                Surface {
                    implicitWidth: 8
                    implicitHeight: 8
                    radius: 4
                    color: index === ui.page ? Theme.vermilion : Qt.alpha(Theme.ink, 0.2)
                }
            }
            Item { Layout.fillWidth: true }
            PrimaryButton {
                Layout.fillWidth: false
                Layout.preferredWidth: 140
                implicitHeight: Theme.minimumTouch
                model: ui.NextStage
                caption: texts.next
            }
        }
    }
}

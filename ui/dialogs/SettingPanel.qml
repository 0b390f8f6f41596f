import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"
import "../settings"

// Slides up from the bottom edge.
Cover {
    model: ui
    color: Qt.alpha(Theme.scrim, Theme.scrim.a * ui.position)
    onClicked: if (mouseY < sheet.y) ui.closeSettings.send("click")

    Surface {
        id: sheet
        y: parent.height - (height - radius) * ui.position
        width: parent.width
        height: parent.height - 2 * Theme.headerHeight
        radius: Theme.margin
        color: Theme.indigo

        Header {
            id: header
            title: texts.settings
            IconButton { model: ui.closeSettings; icon: "close" }
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: header.height
            anchors.bottomMargin: sheet.radius + Theme.gap
            spacing: Theme.gap

            SettingControls { settings: ui.settings }
            ButtonRow {
                model: ui.actions
                Repeater {
                    model: ui.actions.rows
                    PaperButton { model: entry }
                }
                PaperButton { model: ui.Title; caption: texts.settingToTitle }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// One record slot. The selected one has a gold edge and a check mark.
Pressable {
    id: row

    readonly property QtObject facts: entry.facts

    component Fact: Label {
        color: Theme.muted
        font.pixelSize: Theme.smallSize
    }
    component Action: PlainButton {
        Layout.fillWidth: false
        Layout.preferredWidth: 66
        implicitHeight: Theme.minimumTouch
        padding: 4
        fontSize: Theme.smallSize + 1
    }

    model: entry
    height: 86

    Surface {
        anchors.fill: parent
        radius: Theme.radius
        color: row.down ? Theme.line : Theme.raised
        border.color: Theme.gold
        border.width: entry.checkBox.visible ? 2 : 0
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap + 2
        anchors.rightMargin: 10
        spacing: 6

        ColumnLayout {
            spacing: 0

            RowLayout {
                spacing: 4

                Icon { property QtObject model: entry.checkBox; visible: model.visible; size: 16; name: "check"; tint: Theme.gold }
                Label {
                    model: entry.titleText
                    Layout.fillWidth: true
                    color: row.facts.visible ? Theme.text : Theme.warning
                    font.bold: true
                    minimumPixelSize: Theme.smallSize
                }
            }
            ButtonRow {
                model: row.facts
                spacing: 8

                Fact { model: row.facts.winText; color: row.facts.result === 0 ? Theme.gold : Theme.text; font.bold: true }
                Fact { model: row.facts.tebanText }
                Fact { model: row.facts.tesuuText }
                Fact { model: row.facts.levelText; Layout.fillWidth: true }
            }
            Fact { model: row.facts.daylText; visible: row.facts.visible }
        }
        Action { model: entry.Edit; caption: texts.slotsEdit; fill: Theme.indigo }
        Action { model: row.facts.Replay; visible: row.facts.visible; caption: texts.slotsReplay; fill: Theme.paper; ink: Theme.ink }
    }
}

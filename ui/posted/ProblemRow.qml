import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// A posted problem in any of the lists. What only some lists have shows where the row's model has it.
Panel {
    id: row

    readonly property bool unread: model.underLine ? model.underLine.visible : false
    readonly property var medals: [Theme.gold, Theme.muted, Theme.copper]

    implicitHeight: 108

    PlainButton { anchors.fill: parent; model: row.model.Push }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        spacing: 0

        Rectangle {
            readonly property bool medalled: visible && row.model.rank <= row.medals.length

            Layout.rightMargin: 10
            implicitWidth: 46
            implicitHeight: 46
            visible: row.model.rankText !== undefined
            radius: height / 2
            color: medalled ? row.medals[row.model.rank - 1] : Theme.indigo

            Label {
                anchors.fill: parent
                anchors.margins: 3
                model: row.model.rankText || null
                color: parent.medalled ? Theme.ink : Theme.muted
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        ColumnLayout {
            spacing: 3

            RowLayout {
                spacing: 6

                // Never opened, opened, solved.
                Rectangle {
                    readonly property int reached: row.model.playState

                    implicitWidth: 16
                    implicitHeight: 16
                    visible: !row.model.draft
                    radius: height / 2
                    color: reached === 2 ? Theme.green : "transparent"
                    border.color: Theme.faint
                    border.width: reached === 1 ? 2 : 0

                    Rectangle { anchors.fill: parent; anchors.margins: 3; visible: parent.reached === 0; radius: height / 2; color: Theme.warning }
                    Icon { anchors.centerIn: parent; visible: parent.reached === 2; size: 13; name: "check"; tint: Theme.night }
                }
                UserText { model: row.model.title; font.bold: true }
                Label { model: row.model.tesuu; color: Theme.gold; font.pixelSize: Theme.smallSize + 1; font.bold: true }
                Chip { visible: row.model.draft; text: texts.postedDraft; ink: Theme.warning }
            }
            UserText { model: row.model.comment; color: Theme.muted; font.pixelSize: Theme.smallSize }
            RowLayout {
                Layout.preferredHeight: 20
                spacing: 4

                Repeater {
                    model: row.model.tagsText

                    Chip { Layout.fillWidth: true; text: modelData }
                }
                Spacer {}
            }
            RowLayout {
                spacing: 10

                UserText { model: row.model.user; font.pixelSize: Theme.smallSize }
                Count { icon: "played"; value: row.model.play }
                Count { icon: "heart"; value: row.model.good }
                Count { icon: "comment"; value: row.model.comment_count; ink: row.unread ? Theme.gold : Theme.muted }
            }
        }
        Column {
            Layout.preferredWidth: Theme.minimumTouch

            SideButton { model: row.model.EditButton; icon: "pencil" }
            SideButton { model: row.model.OtherPush; icon: "person" }
            SideButton { model: row.model.NGUserDialogOpen; icon: "flag"; ink: Theme.faint }
            SideButton {
                model: row.model.commentButton || null
                icon: "comment"
                ink: row.unread ? Theme.gold : Theme.muted

                Rectangle {
                    property QtObject model: row.model.underLine || null

                    x: 12
                    y: parent.height - 8
                    width: parent.width - 2 * x
                    height: 2
                    visible: row.unread
                    color: Theme.gold
                }
            }
        }
    }

    component SideButton: IconButton {
        visible: model !== null && model.visible
        iconSize: 20
        ink: Theme.muted
    }
}

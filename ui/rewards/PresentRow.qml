import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Card {
    id: row

    visible: model.visible
    height: visible ? implicitHeight : 0

    RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: false
            spacing: 0
            opacity: row.model.getFlag ? 0.6 : 1

            Picture { model: row.model.icon; implicitWidth: 48; implicitHeight: 44 }
            Label {
                model: row.model.getCountLabel
                Layout.preferredWidth: 48
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        ColumnLayout {
            spacing: 2

            Paragraph { model: row.model.textLabel }
            Row {
                Label { model: row.model.insertTimeLabel; color: Theme.muted; font.pixelSize: Theme.smallSize }
                Label { model: row.model.getTimeLabel; color: Theme.muted; font.pixelSize: Theme.smallSize }
            }
            Paragraph {
                model: row.model.claimFailed
                text: texts[row.model.claimFailed.failure]
                color: Theme.warning
                font.pixelSize: Theme.smallSize
            }
        }
        PrimaryButton {
            model: row.model.getButton
            Layout.fillWidth: false
            caption: texts.rewardsClaim
        }
        Caption { visible: row.model.getFlag; text: texts.rewardsClaimed; color: Theme.muted }
    }
}

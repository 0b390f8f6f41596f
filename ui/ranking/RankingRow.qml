import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Card {
    id: row

    readonly property var medals: [Theme.gold, Theme.muted, Theme.copper]
    readonly property bool medalled: model.number <= medals.length

    padding: 8
    border.color: Theme.gold
    border.width: model.own ? 2 : 0

    RowLayout {
        spacing: Theme.gap

        Surface {
            implicitWidth: 56
            implicitHeight: 34
            radius: height / 2
            color: row.medalled ? row.medals[row.model.number - 1] : Theme.indigo

            Label {
                anchors.fill: parent
                model: row.model.numberText
                color: row.medalled ? Theme.ink : Theme.muted
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.maximumHeight: 34
            model: row.model.nameText
            maximumLineCount: 1
        }
        Label {
            model: row.model.scoreText
            font.pixelSize: Theme.largeSize
            font.bold: true
        }
        Label {
            Layout.leftMargin: -6
            Layout.rightMargin: 6
            Layout.topMargin: 4
            model: row.model.scoreSubText
            color: Theme.muted
            font.pixelSize: Theme.smallSize
        }
    }
}

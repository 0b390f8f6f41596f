import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// The paper of a fortune, which opens from its middle as `opening` runs from 0 to 1.
Item {
    id: slip

    property QtObject paper
    property real opening: 1

    width: sheet.width * opening
    height: 290
    clip: true

    Surface {
        id: sheet
        anchors.centerIn: parent
        width: 170
        height: parent.height
        radius: 3
        color: Theme.paper

        Rectangle { anchors.fill: parent; anchors.margins: 8; color: "transparent"; border.color: Theme.vermilion; border.width: 2 }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16

            Caption {
                readonly property bool spelt: slip.paper.luck.includes(" ")

                Layout.fillWidth: true
                Layout.fillHeight: true
                text: slip.paper.luck.split(spelt ? " " : "").join("\n")
                color: Theme.vermilion
                font.family: Theme.serif
                font.pixelSize: spelt ? 40 : 66
                font.bold: true
                lineHeight: 0.85
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.vermilion }
            Paragraph {
                Layout.preferredHeight: 50
                text: slip.paper.saying
                color: Theme.ink
                font.family: Theme.serif
                font.pixelSize: Theme.bodySize - 1
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}

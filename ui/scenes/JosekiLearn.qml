import QtQuick
import "../board"
import "../controls"
import "../replay"
import "../theme"

RecordScreen {
    component MessageFrame: Surface {
        property QtObject model

        x: 10
        y: 632
        width: parent.width - 2 * x
        height: 94
        visible: model.visible
        radius: Theme.radius
    }

    back: ui.JosekiSetUpScene
    titleModel: ui.titleText
    endText: texts.lessonsEnd

    Board { model: ui.board; y: Theme.headerHeight; height: 568; handHeight: 48; spacing: 6 }
    MessageFrame {
        model: ui.messageFrame
        color: Theme.paper

        Paragraph {
            model: ui.messageFrame.messageText
            anchors.fill: parent
            anchors.margins: 8
            anchors.leftMargin: Theme.gap + 2
            anchors.rightMargin: Theme.gap
            color: Theme.ink
            font.family: Theme.japaneseSans
            verticalAlignment: Text.AlignVCenter
        }
    }
    MessageFrame {
        model: ui.dummyTextDialog
        color: Theme.night

        Caption { anchors.centerIn: parent; text: texts.lessonsGoOn; color: Theme.muted }
    }
    Label {
        model: ui.idText
        x: parent.width - width - Theme.gap
        y: 784
        visible: ui.debugParent.visible
        color: Theme.muted
        font.pixelSize: Theme.smallSize - 2
    }
}

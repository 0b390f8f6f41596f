import QtQuick
import "../controls"
import "../theme"

Backdrop {
    Logo {
        id: logo
        anchors.centerIn: parent
    }

    Panel {
        model: ui.startWait
        anchors { top: logo.bottom; topMargin: 48; left: parent.left; right: parent.right; margins: Theme.margin }
        height: childrenRect.height

        Column {
            width: parent.width
            spacing: Theme.gap

            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Paragraph {
                width: parent.width
                text: texts[ui.startWait.sentence]
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}

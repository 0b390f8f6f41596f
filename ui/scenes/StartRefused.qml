import QtQuick
import "../controls"
import "../theme"

Backdrop {
    Logo {
        y: 66
        anchors.horizontalCenter: parent.horizontalCenter
    }

    ModalDialog {
        model: ui.refusalDialog
        title: texts.startRefusedTitle
        message: texts[ui.refusalDialog.sentence]

        Paragraph {
            visible: text !== ""
            text: ui.refusalDialog.place
            color: Theme.muted
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
        }
        PrimaryButton { model: ui.refusalDialog.Quit; caption: texts.exitQuit }
    }
}

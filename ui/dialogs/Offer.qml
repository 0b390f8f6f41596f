import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

ModalDialog {
    model: ui

    Art { Layout.alignment: Qt.AlignHCenter; implicitWidth: 64; implicitHeight: 64; name: "gift_box" }
    Paragraph {
        model: ui.titleText
        font.family: Theme.serif
        font.pixelSize: Theme.headingSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Paragraph {
        model: ui.titleSubText
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 14
        elide: Text.ElideRight
    }
    ButtonRow {
        PlainButton { model: ui.NoButton; caption: texts.no }
        PrimaryButton { model: ui.YesButton; caption: texts.yes }
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Label {
    model: ui.dataText
    Layout.fillWidth: true
    visible: model.visible && text !== ""
    color: ui.successButton.visible ? Theme.green : Theme.warning
    font.pixelSize: Theme.smallSize + 1
    horizontalAlignment: Text.AlignHCenter
}

import QtQuick
import QtQuick.Layouts
import "../theme"

Caption {
    Layout.fillWidth: true
    font.family: Theme.serif
    font.pixelSize: Theme.headingSize
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
}

import QtQuick
import QtQuick.Layouts
import "../theme"

// A quiet button, only as wide as its caption.
PlainButton {
    Layout.fillWidth: false
    Layout.preferredWidth: -1
    implicitHeight: Theme.minimumTouch
    fill: "transparent"
    ink: Theme.muted
    bold: false
}

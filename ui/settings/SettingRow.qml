import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// A caption with controls beside it.
RowLayout {
    property alias caption: label.text

    Layout.fillWidth: true
    spacing: Theme.gap / 2

    Caption {
        id: label
        Layout.preferredWidth: 100
    }
}

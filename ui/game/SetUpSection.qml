import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// One choice under its caption. While the panel `cover` shows, it is dimmed and takes no taps.
Item {
    id: section

    property alias caption: heading.text
    property QtObject cover
    default property alias content: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gap / 2

        Caption { id: heading; color: Theme.gold; font.pixelSize: Theme.smallSize + 1; font.bold: true }
    }
    Cover {
        model: section.cover
        visible: model !== null && model.visible
        color: Qt.alpha(Theme.indigo, 0.75)
    }
}

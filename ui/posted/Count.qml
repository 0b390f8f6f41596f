import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// A number after its icon.
RowLayout {
    property alias icon: glyph.name
    property alias value: number.model
    property color ink: Theme.muted

    Layout.fillWidth: false
    spacing: 3

    Icon { id: glyph; size: 13; tint: parent.ink }
    Label { id: number; color: parent.ink; font.pixelSize: Theme.smallSize }
}

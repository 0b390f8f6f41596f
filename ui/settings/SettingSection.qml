import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// A heading over a card of related settings.
ColumnLayout {
    property alias title: heading.text
    default property alias content: card.content

    Layout.fillWidth: true
    spacing: Theme.gap / 2

    Caption {
        id: heading
        Layout.fillWidth: true
        Layout.leftMargin: Theme.gap
        color: Theme.gold
        font.pixelSize: Theme.smallSize
        font.bold: true
    }
    Card {
        id: card
        spacing: Theme.gap / 2
    }
}

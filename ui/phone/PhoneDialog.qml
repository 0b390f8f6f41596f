import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// The phone's own dialogs are light, so that they are not taken for the game's.
Cover {
    id: dialog

    property string title
    property bool withIcon
    default property alias content: card.content

    model: ui
    color: Theme.scrim

    Card {
        id: card
        anchors.centerIn: parent
        width: parent.width - 3 * Theme.margin
        height: Math.min(implicitHeight, parent.height - 2 * Theme.margin)
        padding: Theme.margin
        color: Theme.paper

        RowLayout {
            visible: dialog.title !== ""
            spacing: Theme.gap

            Icon { visible: dialog.withIcon; name: "alert"; tint: Theme.vermilion }
            Paragraph { text: dialog.title; color: Theme.ink; font.pixelSize: Theme.largeSize; font.bold: true }
        }
    }
}

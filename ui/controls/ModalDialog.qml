import QtQuick
import QtQuick.Layouts
import "../theme"

// A card over the dimmed screen, which stacks a title, a message and its contents.
Cover {
    id: dialog

    property string title
    property string message
    property alias cardWidth: card.width
    property alias spacing: card.spacing
    default property alias content: card.content
    readonly property bool open: visible && !(model && model.closing)
    property real presence: 0

    color: Theme.scrim
    opacity: presence
    onOpenChanged: presence = open ? 1 : 0
    Component.onCompleted: presence = open ? 1 : 0

    Behavior on presence {
        NumberAnimation { duration: dialog.model && dialog.model.animationSeconds ? 1000 * dialog.model.animationSeconds : Theme.quick }
    }

    Card {
        id: card
        anchors.centerIn: parent
        width: parent.width - 3 * Theme.margin
        height: Math.min(implicitHeight, parent.height - 2 * Theme.margin)
        padding: Theme.margin
        spacing: Theme.gap + 4
        radius: Theme.radius + 4
        color: Theme.indigo
        border.color: Theme.line

        Heading {
            visible: text !== ""
            text: dialog.title
        }
        Paragraph {
            visible: text !== ""
            text: dialog.message
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// Two arrows that turn pages, and its contents stacked between them.
Item {
    id: pager

    required property QtObject previous
    required property QtObject next
    default property alias content: middle.data
    readonly property int arrowWidth: 94

    Layout.fillWidth: true
    implicitHeight: Theme.controlHeight

    PlainButton { width: pager.arrowWidth; model: pager.previous; icon: "back" }
    ColumnLayout { id: middle; anchors.centerIn: parent; spacing: 0 }
    PlainButton { anchors.right: parent.right; width: pager.arrowWidth; model: pager.next; icon: "forward" }
}

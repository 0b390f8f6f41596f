import QtQuick
import QtQuick.Layouts
import "../theme"

// Stacks its contents, and scrolls when they are higher than it is.
Panel {
    property alias spacing: column.spacing
    readonly property alias flickable: scroller
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight

    // The mark stands in the margin beside the contents.
    Scroller {
        id: scroller
        anchors.fill: parent
        anchors.rightMargin: -10
        contentHeight: column.implicitHeight

        ColumnLayout {
            id: column
            width: scroller.width + scroller.anchors.rightMargin
            spacing: Theme.gap
        }
    }
}

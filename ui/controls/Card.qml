import QtQuick
import QtQuick.Layouts
import "../theme"

// A raised surface that stacks its contents and is as high as they are.
Surface {
    property QtObject model
    property int padding: Theme.gap
    property alias spacing: column.spacing
    default property alias content: column.data

    Layout.fillWidth: true
    visible: !model || model.visible
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.raised

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: parent.padding
        spacing: Theme.gap
    }
}

import QtQuick
import QtQuick.Layouts
import "../theme"

// The bar at the top of a screen: the way back, the title, and on the right whatever is put inside it.
Item {
    id: header

    property QtObject back
    property string title
    // A label that stands in for `title`.
    property QtObject titleModel
    default property alias actions: actionRow.data

    width: parent.width
    implicitHeight: Theme.headerHeight

    IconButton {
        x: Theme.gap / 2
        anchors.verticalCenter: parent.verticalCenter
        visible: model !== null && model.visible
        model: header.back
        icon: "back"
    }
    Heading {
        property QtObject model: header.titleModel

        anchors.centerIn: parent
        width: parent.width - 2 * Math.max(Theme.headerHeight, actionRow.width + Theme.gap)
        visible: !model || model.visible
        text: model ? model.text : header.title
    }
    RowLayout {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap / 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
    }
}

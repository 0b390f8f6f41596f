import QtQuick
import QtQuick.Layouts
import "../theme"

// A screen with a header, whose contents are stacked inside the margins.
Backdrop {
    property alias back: header.back
    property alias title: header.title
    property alias titleModel: header.titleModel
    property alias actions: header.actions
    // Dialogs and covers, which lie over the whole page.
    property alias overlays: overlayLayer.data
    property alias spacing: body.spacing
    default property alias content: body.data

    Header {
        id: header
    }
    ColumnLayout {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: header.height + Theme.gap / 2
        spacing: Theme.gap
    }
    Item {
        id: overlayLayer
        anchors.fill: parent
    }
}

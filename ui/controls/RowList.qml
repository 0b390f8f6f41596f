import QtQuick
import QtQuick.Templates as T
import "../theme"

// A scrolling list. The delegate sees its row as `entry`, and is `rowWidth` wide.
ListFrame {
    id: list

    property alias delegate: rows.delegate
    property alias header: rows.header
    property alias footer: rows.footer
    property alias spacing: rows.spacing
    readonly property real rowWidth: width

    view: rows

    ListView {
        id: rows
        anchors.fill: parent
        anchors.rightMargin: -list.markRoom
        model: list.model.rows
        clip: true
        spacing: 8
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollIndicator.vertical: ScrollMark {}
    }
}

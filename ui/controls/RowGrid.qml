import QtQuick
import QtQuick.Templates as T
import "../theme"

// A scrolling grid. The delegate sees its row as `entry`, and is `rowWidth` by `rowHeight`.
ListFrame {
    id: grid

    property alias delegate: cells.delegate
    property int columns: 4
    property real rowHeight: rowWidth
    readonly property real rowWidth: cells.cellWidth - Theme.gap

    view: cells

    GridView {
        id: cells
        anchors.fill: parent
        anchors.rightMargin: -Theme.gap
        model: grid.model.rows
        cellWidth: Math.max(1, Math.floor(width / grid.columns * 2) / 2)
        cellHeight: grid.rowHeight + Theme.gap
        clip: true
        cacheBuffer: 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollIndicator.vertical: ScrollMark {}
    }
}

import QtQuick
import "../controls"
import "../theme"

// A scrolling list of posted problems, with the button to the next page below its last row if there is one.
RowList {
    id: list

    property QtObject nextPage

    delegate: ProblemRow { model: entry; width: list.rowWidth }
    footer: Item {
        width: list.rowWidth
        height: next.visible ? next.y + next.height : 0

        PaperButton {
            id: next
            y: Theme.gap
            width: parent.width
            visible: model !== null && model.visible
            model: list.nextPage
            caption: texts.postedNextPage
        }
    }
}

import QtQuick
import "../controls"
import "../theme"

// A scrolling list of posted problems, with the button to the next page below its last row if there is one, and a
// note there when older problems are left out.
RowList {
    id: list

    property QtObject nextPage
    property QtObject olderNote

    delegate: ProblemRow { model: entry; width: list.rowWidth }
    footer: Item {
        width: list.rowWidth
        height: older.visible ? older.y + older.height : next.visible ? next.y + next.height : 0

        PaperButton {
            id: next
            y: Theme.gap
            width: parent.width
            visible: model !== null && model.visible
            model: list.nextPage
            caption: texts.postedNextPage
        }
        Panel {
            id: older
            model: list.olderNote
            y: (next.visible ? next.y + next.height : 0) + Theme.gap
            width: parent.width
            height: note.height
            visible: model !== null && model.visible

            Paragraph {
                id: note
                width: parent.width
                text: texts.postedOlderProblems
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}

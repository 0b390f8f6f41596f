import QtQuick
import "../theme"

InputFrame {
    implicitHeight: 120
    editor: input
    hintAlignment: Text.AlignTop

    Scroller {
        id: scroller
        anchors.fill: parent
        anchors.margins: 1
        contentHeight: input.height

        TextEdit {
            id: input
            width: scroller.width
            height: Math.max(implicitHeight, scroller.height)
            padding: Theme.gap - 1
            color: Theme.text
            selectionColor: Theme.line
            selectByMouse: true
            font.family: Theme.sans
            font.pixelSize: Theme.bodySize
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            onCursorRectangleChanged: {
                const lowest = cursorRectangle.bottom + padding - scroller.height
                scroller.contentY = Math.max(0, lowest, Math.min(scroller.contentY, cursorRectangle.top - padding))
            }
        }
    }
}

import QtQuick
import "../controls"
import "../theme"

// The mating line on a strip of paper at the foot of its parent. It leaves the board free, as play goes on.
Surface {
    id: readOut

    required property QtObject model

    x: 10
    y: parent.height - height - 10
    width: parent.width - 2 * x
    height: 68
    visible: model.visible
    radius: Theme.radius
    color: Theme.paper

    Cover {}
    Flickable {
        x: Theme.gap + 2
        y: 4
        width: close.x - x
        height: parent.height - 2 * y
        contentHeight: line.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Label {
            id: line
            model: readOut.model.checkmateText
            width: parent.width
            height: Math.max(implicitHeight, readOut.height - 8)
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: text.length > 40 ? Theme.smallSize + 1 : Theme.bodySize + 1
            font.bold: true
        }
    }
    IconButton {
        id: close
        x: parent.width - width - 4
        anchors.verticalCenter: parent.verticalCenter
        model: readOut.model.CloseCheckMateStringDialog
        icon: "close"
        ink: Theme.ink
    }
}

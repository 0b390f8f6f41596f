import QtQuick
import "../controls"
import "../theme"

Panel {
    model: ui

    Rectangle {
        id: strip
        x: ui.position.x
        y: ui.position.y
        width: ui.size.x
        height: ui.size.y
        color: Theme.night

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            AdMark { anchors.verticalCenter: parent.verticalCenter }
            Caption {
                // An icon has room for the mark alone.
                visible: strip.width > 3 * strip.height
                text: texts.adSample
                color: Theme.muted
                font.pixelSize: Theme.smallSize
            }
        }
    }
}

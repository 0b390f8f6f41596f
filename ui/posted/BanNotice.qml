import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Card {
    color: Theme.night
    border.color: Theme.warning

    RowLayout {
        spacing: Theme.gap

        Icon { name: "alert"; tint: Theme.warning }
        Paragraph { text: texts.postedBanned; font.pixelSize: Theme.smallSize + 1 }
    }
}

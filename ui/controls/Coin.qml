import QtQuick
import "../theme"

Icon {
    property bool copper: false

    name: "coin"
    tint: copper ? Theme.copper : Theme.gold
}

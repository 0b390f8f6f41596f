import QtQuick
import "../theme"

PlainButton {
    fill: selected ? Theme.gold : Theme.paper
    ink: Theme.ink
}

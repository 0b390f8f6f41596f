import QtQuick
import "../theme"

PlainButton {
    fill: selected ? Theme.vermilion : "transparent"
    outline: selected ? "transparent" : Theme.line
    fontSize: Theme.bodySize - 1
}

import QtQuick
import "../theme"

// The one main action of a screen or dialog.
PlainButton {
    fill: Theme.vermilion
}

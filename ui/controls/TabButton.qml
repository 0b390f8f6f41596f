import QtQuick
import "../theme"

// One of a row of tabs or options; its model says whether it is the chosen one.
PlainButton {
    implicitHeight: Theme.minimumTouch
}

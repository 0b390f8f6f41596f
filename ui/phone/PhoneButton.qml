import QtQuick
import "../controls"
import "../theme"

PlainButton {
    implicitHeight: Theme.minimumTouch
    fill: Qt.alpha(Theme.ink, 0.08)
    ink: Theme.raised
}

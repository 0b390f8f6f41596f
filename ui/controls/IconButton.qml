import QtQuick
import "../theme"

TextButton {
    implicitWidth: Theme.minimumTouch
    ink: Theme.text
}

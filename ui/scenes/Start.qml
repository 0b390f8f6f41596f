import QtQuick
import "../controls"

Backdrop {
    Logo { anchors.centerIn: parent }
}

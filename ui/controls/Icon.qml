import QtQuick
import "../theme"

// A one-colour drawing of assets/art/icons/.
Item {
    id: icon

    property string name
    property int size: 22
    property color tint: Theme.text

    implicitWidth: size
    implicitHeight: size

    Art {
        anchors.fill: parent
        name: icon.name ? "icons/" + icon.name : ""
        tint: icon.tint
    }
}

import QtQuick
import QtQuick.Layouts

// Rows of buttons at the foot of the screen.
ColumnLayout {
    property QtObject model

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
    visible: !model || model.visible
    spacing: 8
}

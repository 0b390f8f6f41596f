import QtQuick

// Swallows every tap, drag and turn of the wheel. It fills its parent.
MouseArea {
    property QtObject model
    property alias color: tint.color

    anchors.fill: parent
    visible: !model || model.visible
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true

    Rectangle {
        id: tint
        anchors.fill: parent
        color: "transparent"
    }
}

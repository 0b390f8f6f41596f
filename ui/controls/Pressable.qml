import QtQuick

// The input of a button, with no look of its own.
MouseArea {
    property QtObject model
    readonly property bool usable: !model || model.enabled
    readonly property bool down: containsPress && usable

    visible: !model || model.visible
    cursorShape: usable ? Qt.PointingHandCursor : Qt.ArrowCursor
    onPressed: if (model) model.send("press")
    onReleased: if (model) model.send("release")
    onCanceled: if (model) model.send("release")
    onClicked: if (model) model.send("click")
}

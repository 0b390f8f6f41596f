import QtQuick
import QtQuick.Layouts
import "../theme"

PlainButton {
    id: dropDown

    // Heads the open list.
    property string title
    readonly property var options: model.options

    implicitHeight: Theme.minimumTouch
    padding: 30
    fill: Theme.night
    outline: Theme.line
    caption: options[model.value] || ""
    onClicked: picker.active = usable
    onVisibleChanged: picker.active = false

    Icon {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        size: 18
        name: "down"
        tint: Theme.muted
    }
    Loader {
        id: picker
        parent: stageRoot
        anchors.fill: parent
        z: Number.MAX_SAFE_INTEGER
        active: false
        focus: active
        sourceComponent: OptionPicker {
            title: dropDown.title
            options: dropDown.options
            current: dropDown.model.value
            onChosen: index => dropDown.model.send("choose", index)
            onDismiss: picker.active = false
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../theme"

// The open list of a drop-down. The back key raises `dismiss`.
Cover {
    id: picker

    property string title
    property var options: []
    property int current

    signal chosen(int index)
    signal dismiss

    color: Theme.scrim
    onClicked: dismiss()
    Component.onCompleted: {
        forceActiveFocus()
        lines.flickable.contentY = Math.max(0, (current + 1) * (Theme.minimumTouch + lines.spacing) - lines.Layout.maximumHeight)
    }

    Card {
        anchors.centerIn: parent
        width: parent.width - 6 * Theme.margin
        color: Theme.indigo
        border.color: Theme.line

        Heading {
            visible: text !== ""
            text: picker.title
            font.pixelSize: Theme.largeSize
        }
        ScrollArea {
            id: lines
            Layout.maximumHeight: 690
            spacing: 4

            Repeater {
                model: picker.options
                TabButton {
                    required property int index
                    required property string modelData

                    objectName: "option"
                    caption: modelData
                    selected: index === picker.current
                    onClicked: {
                        picker.chosen(index)
                        picker.dismiss()
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../theme"

// The everyday button, and the base of the others. In a layout, buttons share the width evenly.
Pressable {
    id: button

    // Shown unless the model has a text of its own.
    property string caption
    // A smaller second line.
    property string detail
    property string icon
    property int iconSize: 22
    property int fontSize: Theme.bodySize
    property bool bold: true
    property int padding: 8
    property color fill: selected ? Theme.vermilion : Theme.raised
    property color ink: Theme.text
    property color outline: "transparent"
    property bool selected: model !== null && model.selected === true
    readonly property string shownCaption: model && model.text || caption
    readonly property int iconRoom: icon ? iconSize + (shownCaption ? 6 : 0) : 0

    Layout.fillWidth: true
    Layout.preferredWidth: 100
    implicitWidth: Math.max(Theme.minimumTouch, naturalWidth.advanceWidth + iconRoom + 3 * padding)
    implicitHeight: Theme.controlHeight
    opacity: usable ? 1 : Theme.disabledOpacity

    TextMetrics {
        id: naturalWidth
        font: mainLine.font
        text: button.shownCaption
    }
    Surface {
        anchors.fill: parent
        anchors.margins: button.down ? 1 : 0
        radius: Theme.radius
        color: button.down ? Qt.tint(button.fill, Qt.alpha(button.ink, 0.2)) : button.fill
        border.color: button.outline
        border.width: button.outline.a > 0 ? 1 : 0
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * button.padding
        spacing: -2

        Item {
            width: parent.width
            height: Math.max(button.shownCaption ? mainLine.height : 0, glyph.height)

            Icon {
                id: glyph
                x: (parent.width - button.iconRoom - mainLine.contentWidth) / 2
                anchors.verticalCenter: parent.verticalCenter
                size: button.icon ? button.iconSize : 0
                name: button.icon
                tint: button.ink
            }
            Caption {
                id: mainLine
                x: button.iconRoom
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: button.shownCaption
                color: button.ink
                font.pixelSize: button.fontSize
                font.bold: button.bold
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Caption {
            width: parent.width
            visible: text !== ""
            text: button.detail
            color: Qt.alpha(button.ink, 0.75)
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

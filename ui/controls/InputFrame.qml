import QtQuick
import QtQuick.Layouts
import "../theme"

// What the one-line and the many-line field share: the frame, the hint, and keeping `editor` and the model alike.
Surface {
    id: frame

    property QtObject model
    property Item editor
    property string placeholder
    property int hintAlignment: Text.AlignVCenter
    readonly property string modelText: model.text

    function sendText() {
        if (model.maxLength > 0 && editor.length > model.maxLength) {
            const splitsPair = /[\ud800-\udbff]/.test(editor.text[model.maxLength - 1])
            editor.remove(model.maxLength - (splitsPair ? 1 : 0), editor.length)
        } else if (editor.text !== modelText) {
            model.edit(editor.text)
        }
    }

    Layout.fillWidth: true
    visible: model.visible
    enabled: model.enabled
    opacity: enabled ? 1 : Theme.disabledOpacity
    radius: Theme.radius
    color: Theme.night
    border.color: editor.activeFocus ? Theme.gold : Theme.line
    onModelTextChanged: if (editor && editor.text !== modelText) editor.text = modelText
    onVisibleChanged: if (!visible) editor.focus = false
    Component.onCompleted: editor.text = modelText

    Connections {
        target: frame.editor

        function onTextChanged() { frame.sendText() }
        function onActiveFocusChanged() { if (!frame.editor.activeFocus) frame.model.send("endEdit") }
    }
    Caption {
        anchors.fill: parent
        anchors.margins: Theme.gap
        visible: frame.editor.length === 0 && !frame.editor.inputMethodComposing
        text: frame.placeholder
        color: Theme.faint
        wrapMode: frame.hintAlignment === Text.AlignTop ? Text.Wrap : Text.NoWrap
        elide: Text.ElideNone
        verticalAlignment: frame.hintAlignment
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// Undo for a video, which is guarded once none is left; and over both, undo for a ticket.
Item {
    id: undo

    readonly property bool ticket: ui.mattaHaveButton.visible
    readonly property bool usable: ticket || !ui.mattaButtonGuard.visible

    Layout.fillWidth: true
    Layout.preferredWidth: 170
    implicitHeight: Theme.controlHeight

    PlainButton { anchors.fill: parent; model: ui.MattaDialogJudge; opacity: undo.usable ? 1 : Theme.disabledOpacity }
    Cover { model: ui.mattaButtonGuard }
    PaperButton { anchors.fill: parent; model: ui.mattaHaveButton }
    Column {
        anchors.centerIn: parent
        width: parent.width - Theme.gap
        spacing: -2
        opacity: undo.usable ? 1 : Theme.disabledOpacity

        Caption {
            width: parent.width
            text: texts.gameUndo
            color: undo.ticket ? Theme.ink : Theme.text
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            model: ui.mattaNumText
            width: parent.width
            color: undo.ticket ? Theme.softInk : Theme.muted
            font.pixelSize: Theme.smallSize - 1
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

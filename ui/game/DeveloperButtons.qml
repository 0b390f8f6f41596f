import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// A slim strip that fits between the heading and the evaluation bar.
ButtonRow {
    component Small: OutlineButton {
        Layout.preferredWidth: 50
        implicitHeight: 24
        padding: 2
        fontSize: Theme.smallSize - 2
    }

    model: ui.debugParent
    spacing: 4

    Label { model: ui.debugParent.debugMyCPULevelText; color: Theme.muted; font.pixelSize: Theme.smallSize - 2 }
    Small { model: ui.debugParent.DebugWinButton; caption: texts.gameDevWin }
    Small { model: ui.debugParent.DebugLoseButton; caption: texts.gameDevLose }
    Small { model: ui.debugParent.DebugAILevelChangeButton; caption: texts.gameDevLevel }
    Small { model: ui.debugParent.DebugSpeedChangeButton; caption: texts.gameDevSpeed }
    Small { model: ui.debugParent.DebugKifuSend; caption: texts.gameDevSend }
    Small { model: ui.debugParent.DialogDebugButton; caption: texts.gameDevQuestion }
}

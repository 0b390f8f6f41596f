import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../game"
import "../theme"

Backdrop {
    RowLayout {
        x: Theme.margin
        y: ui.debugParent.visible ? 0 : 10
        width: parent.width - 2 * x
        height: 48
        spacing: Theme.gap

        Label { model: ui.vsText; color: Theme.muted; font.pixelSize: Theme.smallSize; lineHeight: 0.9 }
        Label {
            model: ui.vsLevelText
            Layout.fillWidth: true
            color: Theme.gold
            font { family: Theme.serif; pixelSize: 25; bold: true }
        }
        Label { model: ui.turnText; font.pixelSize: Theme.largeSize }
    }
    ButtonRow {
        model: ui.situationGaugeRoot
        x: Theme.margin
        y: 72
        width: parent.width - 2 * x
        spacing: 8

        Caption { text: texts.gameEvaluation; color: Theme.muted; font.pixelSize: Theme.smallSize; rightPadding: 4 }
        Caption { text: ui.upperSideText.text; color: Theme.blue; font.pixelSize: Theme.smallSize }
        EvaluationBar { model: ui.situationBar }
        Caption { text: ui.lowerSideText.text; color: Theme.gold; font.pixelSize: Theme.smallSize }
    }
    PlayerBoard {
        y: 108
        meter: ui.thinkMeterImage
        upperToMove: !ui.endDialog.visible && !ui.lowerToMove
        lowerToMove: !ui.endDialog.visible && ui.lowerToMove
    }
    Item {
        x: 10
        y: 732
        width: parent.width - 2 * x
        height: Theme.controlHeight

        ButtonRow {
            anchors.fill: parent

            PlainButton { model: ui.TouryouDialogOpen; caption: texts.gameResign }
            PlainButton { model: ui.SettingDialogActive; caption: texts.settings }
            UndoButton {}
        }
        Cover { model: ui.resultGuard; color: Theme.indigo }
    }
    Loader {
        x: Theme.margin
        y: 46
        width: parent.width - 2 * x
        source: ui.debugParent.visible ? "../game/DeveloperButtons.qml" : ""
    }
    Loader {
        anchors.fill: parent
        source: ui.endDialog.visible ? "../game/GameResult.qml" : ""
    }
}

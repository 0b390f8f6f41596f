import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../editor"
import "../theme"

Backdrop {
    Header {
        back: ui.BackScene
        title: texts.editorTestTitle

        TextButton { model: ui.SettingDialogActive; caption: texts.settings; visible: !ui.endDialog.visible }
    }
    Item {
        x: Theme.margin
        y: Theme.headerHeight - 2
        width: parent.width - 2 * x
        height: 48

        Label {
            model: ui.tsumeTurnText
            height: parent.height
            color: Theme.gold
            font { family: Theme.serif; pixelSize: 25; bold: true }
        }
        Panel {
            model: ui.timeParent
            anchors.fill: parent

            Label { model: ui.timeParent.timeText; anchors.right: parent.right; height: parent.height; font.pixelSize: Theme.headingSize + 2 }
        }
    }
    Board { model: ui.board; y: 108 }
    ButtonRow {
        model: ui.playButtons
        x: 10
        y: 732
        width: parent.width - 2 * x
        visible: model.visible && !ui.checkmateDialog.visible

        PlainButton { model: ui.playButtons.Reset; caption: texts.retry }
        PlainButton { model: ui.playButtons.changeCPUButoon; detail: texts.editorDefender }
        PaperButton { model: ui.answerButton; caption: texts.problemAnswer }
    }
    MateReadOut { model: ui.checkmateDialog }
    DebugBar {
        IconButton { model: ui.debugParent.DebugBackTurn; icon: "minus" }
        IconButton { model: ui.debugParent.DebugShowResultButton; icon: "check" }
        Column {
            Label { model: ui.debugParent.stageNumberText; font.pixelSize: Theme.smallSize }
            Label { model: ui.debugParent.teNumText; font.pixelSize: Theme.smallSize }
        }
    }
    ResultPanel {
        readonly property string seal: won ? "詰" : "逃"

        model: ui.endDialog
        won: model.mated
        headingModel: model.testResultText
        seals: [seal, seal, seal]

        ButtonRow {
            Figure { caption: texts.editorTestEndedAt; value: ui.endDialog.testResultTurnText }
            Figure { caption: texts.problemTime; value: ui.endDialog.resultTimeText }
        }
        ButtonRow {
            PlainButton { model: ui.endDialog.Reset; caption: texts.retry }
            PrimaryButton { model: ui.endDialog.BackScene; caption: texts.editorBackToEditor }
        }
    }
}

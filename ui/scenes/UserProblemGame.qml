import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../editor"
import "../theme"

Backdrop {
    Header {
        back: ui.BackScene
        titleModel: ui.stageNumberText

        IconButton {
            visible: ui.playButtons.visible
            model: ui.GoodButton
            icon: ui.goodButtonCover.visible ? "heart" : "heart_outline"
            ink: ui.goodButtonCover.visible ? Theme.gold : Theme.text

            Cover { model: ui.goodButtonCover }
        }
    }
    RowLayout {
        x: Theme.margin
        y: Theme.headerHeight - 2
        width: parent.width - 2 * x
        height: 48
        spacing: 2

        Label { model: ui.tsumeTurnText; font { family: Theme.serif; pixelSize: 25; bold: true } }
        Label {
            Layout.fillWidth: true
            model: ui.teNumText
            color: Theme.gold
            font { family: Theme.serif; pixelSize: Theme.largeSize; bold: true }
        }
        Rectangle {
            property QtObject model: ui.timeParent

            Layout.leftMargin: 6
            implicitWidth: model.windowWidth
            implicitHeight: 32
            visible: model.visible && model.timeText.text !== ""
            radius: 4
            color: Theme.night
            clip: true

            Label {
                x: parent.model.textLeft
                height: parent.height
                model: parent.model.timeText
                text: model.text.replace(/\s+/g, " ")
                color: Theme.muted
                font.pixelSize: parent.model.fontSize
            }
        }
    }
    Board { model: ui.board; y: 108 }
    ButtonRow {
        model: ui.playButtons
        x: 10
        y: 732
        width: parent.width - 2 * x
        visible: model.visible && !ui.checkmateDialog.visible

        PlainButton { model: ui.Reset; caption: texts.retry }
        PlainButton { model: ui.SettingDialogActive; caption: texts.settings }
        PaperButton { model: ui.answerButton; caption: texts.problemAnswer }
    }
    MateReadOut { model: ui.checkmateDialog }
    DebugBar {
        IconButton { model: ui.debugParent.DebugBackTurn; icon: "minus" }
        IconButton { model: ui.debugParent.DebugShowResultButton; icon: "check" }
    }
    Loader {
        anchors.fill: parent
        source: ui.endDialog.visible ? "../posted/Result.qml" : ""
    }
}

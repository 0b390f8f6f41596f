import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../game"
import "../replay"
import "../theme"

RecordScreen {
    id: screen

    readonly property bool playing: ui.restartContents.visible

    back: ui.NormalTikyokuSetup
    title: texts.gameReview

    // This gauge fills as side 0 gains.
    GameFacts { gauge: ui.situationGaugeImage; upperShare: ui.board.turned ? gauge.fill : 1 - gauge.fill }
    PlayerBoard {
        y: 104
        height: 568
        handHeight: 48
        spacing: 6
        meter: ui.thinkMeterImage
        upperToMove: !ui.endDialog.visible && !ui.lowerToMove
        lowerToMove: !ui.endDialog.visible && ui.lowerToMove
    }
    ButtonRow {
        x: 10
        y: 682
        width: parent.width - 2 * x
        visible: screen.stepper.visible

        PrimaryButton { model: screen.stepper.taikyokuStartButton; caption: texts.reviewPlayOn; implicitHeight: Theme.minimumTouch }
        PrimaryButton {
            readonly property bool saved: model.userKifuSaveButtonFilter.visible

            model: screen.stepper.userKifuSaveButton
            caption: saved ? texts.reviewSaved : texts.gameSaveRecord
            icon: saved ? "check" : ""
            fill: saved ? Theme.night : Theme.vermilion
            implicitHeight: Theme.minimumTouch

            Panel { model: screen.stepper.userKifuSaveButton.userKifuSaveButtonFilter; anchors.fill: parent }
        }
    }
    Label {
        model: ui.turnText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 682
        height: Theme.minimumTouch
        visible: screen.playing
        font.pixelSize: Theme.largeSize
    }
    ButtonRow {
        model: ui.restartContents
        x: 10
        y: 736
        width: parent.width - 2 * x

        PlainButton { model: ui.restartContents.TouryouDialogOpen; caption: texts.gameResign }
        PlainButton { model: ui.restartContents.Matta; caption: texts.gameUndo }
        PaperButton { model: ui.restartContents.ReturnKifuPlayMode; caption: texts.reviewReturn; Layout.preferredWidth: 150 }
    }
    Animated {
        model: ui.startEffect
        y: 350
        width: parent.width
        height: 72
        opacity: playing ? Math.min(1, 5 * progress, 5 * (1 - progress)) : 0

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Heading { anchors.fill: parent; text: texts.reviewStarted; color: Theme.gold; font.pixelSize: Theme.displaySize }
    }
    Loader {
        anchors.fill: parent
        active: ui.endDialog.visible
        sourceComponent: Item {
            ResultPanel {
                model: ui.endDialog

                ButtonRow {
                    model: ui.endDialog.unsavedButtons

                    PaperButton { model: ui.endDialog.kifuResultButton; caption: texts.gameSaveRecord }
                    PrimaryButton { model: ui.endDialog.ReturnKifuPlayMode; caption: texts.reviewReturn }
                }
                ButtonRow {
                    model: ui.endDialog.savedButtons

                    PrimaryButton { model: ui.endDialog.ReturnKifuPlayMode; caption: texts.reviewReturn }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../theme"

// What a run against the clock lays over the problem screen: the count-in, each problem's result and the final score.
Item {
    Cover {
        model: ui.randomModeStartEffect
        anchors.topMargin: 108

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -70
            width: parent.width - 2 * Theme.margin
            spacing: Theme.margin

            Surface {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 168
                height: width
                radius: width / 2
                color: Theme.night
                border.color: Theme.gold
                border.width: 3

                Label {
                    id: countIn
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -4
                    model: ui.randomModeStartEffect.count
                    color: Theme.gold
                    font.family: Theme.serif
                    font.pixelSize: 96
                    font.bold: true
                    onTextChanged: beat.restart()

                    NumberAnimation on scale { id: beat; from: 1.4; to: 1; duration: 300; easing.type: Easing.OutCubic }
                }
            }
            Paragraph {
                width: parent.width
                text: texts.problemRunIntro
                font.pixelSize: Theme.bodySize + 2
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    ResultPanel {
        model: ui.endDialog
        headings: [texts.problemSolved, texts.problemFailed, texts.resultDrawn]
        seals: ["詰", "逃", "分"]

        Figure {
            caption: texts.problemTimeLeft
            value: ui.randomModeRestTimeText

            Label {
                model: ui.randomModeResultBonusuTimeText
                x: parent.width / 2 + 44
                y: 25
                color: Theme.green
                font.bold: true
            }
        }
        ButtonRow {
            model: ui.randomButtons

            PlainButton { model: ui.stageSelectConfirmDialogButton; caption: texts.problemGiveUp }
            PrimaryButton { model: ui.RandomNext; caption: texts.problemNext; Layout.preferredWidth: 200 }
        }
    }
    ModalDialog {
        model: ui.stageSelectConfirmDialog
        title: texts.problemGiveUpQuestion

        ButtonRow {
            PlainButton { model: ui.stageSelectConfirmDialog.Close; caption: texts.problemGoOn }
            PrimaryButton { model: ui.stageSelectConfirmDialog.StageSelect; caption: texts.problemGiveUp }
        }
    }
    ModalDialog {
        id: score

        model: ui.randomModeResultDialog
        title: texts.problemTimeUp

        Column {
            Layout.fillWidth: true

            Caption { width: parent.width; text: texts.problemScore; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
            Label {
                width: parent.width
                model: score.model.randomModeResultScoreText
                color: Theme.gold
                font.family: Theme.serif
                font.pixelSize: 52
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Figure { caption: texts.problemBestScore; value: score.model.randomModeResultBestText }
        ButtonRow {
            PlainButton { model: score.model.StageSelect; caption: texts.problemToTitle }
            PrimaryButton { model: score.model.Reset; caption: texts.problemRunAgain }
        }
    }
}

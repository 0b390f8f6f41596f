import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../theme"

Item {
    component NextButton: PlainButton {
        model: ui.NextStage
        caption: texts.problemNextStage

        Cover { model: ui.nextGuardButton }
    }

    ResultPanel {
        id: result

        model: ui.endDialog
        headings: [texts.problemSolved, texts.problemFailed, texts.resultDrawn]
        seals: ["詰", "逃", "分"]

        ButtonRow {
            Figure { caption: texts.problemTime; value: ui.gameEnd_TimeText }
            Figure { caption: texts.problemBestTime; value: ui.bestTimeText; ink: Theme.gold; visible: result.won }
            Figure { caption: texts.problemNationalRate; value: ui.winRateText }
        }
        ButtonRow {
            model: ui.solvedButtons

            PlainButton { model: ui.StageSelect; caption: texts.problemStageList }
            PlainButton { model: ui.Reset; caption: texts.retry }
            NextButton { fill: Theme.vermilion }
        }
        ButtonRow {
            model: ui.failedButtons

            PlainButton { model: ui.StageSelect; caption: texts.problemStageList }
            NextButton {}
            PrimaryButton { model: ui.Reset; caption: texts.retry }
        }
    }
}

import QtQuick
import "../board"
import "../controls"
import "../theme"

Item {
    ResultPanel {
        id: result

        model: ui.endDialog
        headings: [texts.problemSolved, texts.problemFailed, texts.resultDrawn]
        seals: ["詰", "逃", "分"]

        ButtonRow {
            Figure { caption: texts.postedPlays; value: result.model.resultPlayText }
            Figure { caption: texts.postedGoods; value: result.model.resultGoodText; ink: Theme.gold }
            Figure { caption: texts.postedComments; value: result.model.resultCommentText }
        }
        ButtonRow {
            PlainButton { model: result.model.sharebutton; caption: texts.editorShare }
            PaperButton {
                model: ui.GoodButton
                caption: texts.postedGiveGood
                selected: ui.goodButtonCover.visible
                icon: selected ? "heart" : "heart_outline"

                Cover { model: ui.goodButtonCover }
            }
            PlainButton { model: result.model.OpenComments; caption: texts.postedComments }
        }
        ButtonRow {
            PlainButton { model: result.model.OtherPageScene; caption: texts.postedPosterPage }
            PlainButton { model: ui.Reset; caption: texts.retry; selected: !result.won }
            PlainButton { model: result.model.BackToList; caption: texts.postedBackToList; selected: result.won }
        }
    }
}

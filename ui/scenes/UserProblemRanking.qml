import QtQuick
import "../controls"
import "../posted"

Page {
    title: texts.postedRanking
    back: ui.EditHubButton

    ButtonRow {
        model: ui.changeButtonList

        Repeater {
            model: ui.changeButtonList.rows

            // The period on show has no button, which uncovers its heading.
            TabButton {
                id: tab
                caption: [texts.postedAllTime, texts.postedWeek, texts.postedDay][index]
                selected: !entry.visible

                TabButton { anchors.fill: parent; model: entry; caption: tab.caption }
            }
        }
    }
    ProblemList { model: ui.userProblemRankingItemList; emptyText: texts.postedNoGoods }
}

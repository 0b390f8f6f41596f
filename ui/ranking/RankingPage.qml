import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// Three tabs over a list.
Panel {
    id: page

    property alias totalCaption: total.caption
    property alias weekCaption: week.caption
    property alias dailyCaption: daily.caption

    width: parent.width
    height: parent.height

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ButtonRow {
            TabButton { id: total; model: page.model.TotalButton }
            TabButton { id: week; model: page.model.WeekButton }
            TabButton { id: daily; model: page.model.DailyButton }
        }
        RowList {
            id: rows
            model: page.model.rankingItemList
            // The screen's own notice stands in for the list's.
            emptyText: ""
            delegate: RankingRow {
                model: entry
                width: rows.rowWidth
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../posted"
import "../theme"

Page {
    title: texts.postedPosterPage
    back: ui.BackButton

    Label {
        Layout.fillWidth: true
        model: ui.userNameText
        color: Theme.gold
        font { pixelSize: Theme.headingSize; bold: true }
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
    }
    ButtonRow {
        Figure { caption: texts.postedPosts; value: ui.postCountText }
        Figure { caption: texts.postedGoods; value: ui.goodCountText; ink: Theme.gold }
    }
    ProblemList { model: ui.postItemList; olderNote: ui.olderProblems }
}

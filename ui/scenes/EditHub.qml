import QtQuick
import QtQuick.Layouts
import "../controls"
import "../posted"
import "../theme"

Page {
    title: texts.titlePosted
    back: ui.TitleButton

    BanNotice { model: ui.banNotice }
    ButtonRow {
        model: ui.composing

        PrimaryButton {
            Layout.preferredWidth: 280
            implicitHeight: 60
            model: ui.composing.EditScane
            caption: texts.postedCompose
            icon: "pencil"
            fontSize: Theme.largeSize
        }
        OutlineButton { Layout.preferredWidth: 118; implicitHeight: 60; model: ui.composing.EditHelpScane; caption: texts.postedHowTo }
    }
    ButtonRow {
        PaperButton { model: ui.UserProblemRanking; caption: texts.postedRanking; icon: "heart"; iconSize: 18 }
        PaperButton {
            model: ui.MyPageScane
            caption: texts.postedMyPage
            icon: "person"
            iconSize: 18

            GoodBadge { model: ui.goodIcon }
        }
    }
    ScrollArea {
        HubSection {
            title: texts.postedOwn
            list: ui.postItemList
            emptyText: texts.postedNoOwn
        }
        HubSection {
            title: texts.postedNewest
            list: ui.newProblemItemList
        }
    }
    PlainButton { model: ui.NewUserProblemScane; caption: texts.postedSeeAll; icon: "search"; iconSize: 20 }
}

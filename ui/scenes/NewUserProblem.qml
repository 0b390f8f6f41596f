import QtQuick
import QtQuick.Layouts
import "../controls"
import "../posted"
import "../theme"

Page {
    title: texts.postedNewest
    back: ui.EditHubButton
    actions: [
        Row {
            property QtObject model: ui.debugObj

            visible: model.visible

            IconButton { model: ui.debugObj.DebugUserProblemGame; icon: "played" }
        },
        IconButton { model: ui.MyPageScane; icon: "person" }
    ]

    ButtonRow {
        spacing: 8

        PlainButton {
            model: ui.ChooseTags
            fill: Theme.night
            outline: Theme.line

            Label {
                anchors.fill: parent
                anchors.margins: Theme.gap
                model: ui.targetTagText
                text: model.text || texts.postedSearchByTag
                color: model.text ? Theme.text : Theme.muted
            }
        }
        PlainButton {
            Layout.fillWidth: false
            Layout.preferredWidth: 80
            model: ui.ChangeSaerchMode

            Label {
                anchors.centerIn: parent
                model: ui.saerchModeText
                font.pixelSize: Theme.smallSize
                lineHeight: 0.85
                horizontalAlignment: Text.AlignHCenter
            }
        }
        PrimaryButton { Layout.fillWidth: false; Layout.preferredWidth: Theme.controlHeight; model: ui.TagSearchList; icon: "search" }
    }
    ProblemList {
        id: problems
        model: ui.userProblemItemList
        nextPage: ui.NextProblem
        emptyText: texts.postedNoneFound
        delegate: ProblemRow {
            readonly property real middle: y + height / 2 - problems.view.contentY
            readonly property bool inSight: middle > 0 && middle < problems.height

            function tell(seen) { if (model) model.send("inSight", seen) }

            model: entry
            width: problems.rowWidth
            onInSightChanged: tell(inSight)
            Component.onCompleted: tell(inSight)
            Component.onDestruction: tell(false)

            CommentBubble { model: entry.animComment }
        }
    }
    ButtonRow {
        model: ui.pager

        TabButton { model: ui.pager.ResetPageProblem; icon: "first" }
        TabButton { model: ui.pager.ProvProblem; icon: "back" }
        Label {
            Layout.preferredWidth: 200
            model: ui.pager.pageText
            text: texts.postedPage.arg(model.text)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

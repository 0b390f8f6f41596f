import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../posted"
import "../theme"

Page {
    title: texts.postedMyPage
    back: ui.BackButton
    actions: TextButton { model: ui.AskUnlock; caption: texts.postedUnhide; fontSize: Theme.smallSize }

    Label {
        Layout.fillWidth: true
        model: ui.userNameText
        text: model.text || texts.postedNoName
        color: model.text ? Theme.gold : Theme.muted
        font { pixelSize: Theme.headingSize; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }
    ButtonRow {
        TextField { model: ui.userNameInput; placeholder: texts.postedNameHint }
        PlainButton { Layout.fillWidth: false; Layout.preferredWidth: 129; model: ui.ChangeUserName; caption: texts.postedRename }
    }
    ButtonRow {
        Figure { caption: texts.postedPosts; value: ui.postCountText }
        Figure {
            caption: texts.postedGoods
            value: ui.goodCountText
            ink: Theme.gold

            Panel {
                anchors.fill: parent
                model: ui.goodAddObj

                Badge { model: ui.goodAddObj.goodAddText }
            }
        }
        Figure { caption: texts.postedSolvedCount; value: ui.challengeCountText }
    }
    ProblemList { model: ui.postItemList; nextPage: ui.NextProblem; olderNote: ui.olderProblems; emptyText: texts.postedNoOwn }

    overlays: [
        ModalDialog {
            model: ui.selectDialog

            Paragraph {
                model: ui.selectDialog.selectedTitle
                font { pixelSize: Theme.largeSize; bold: true }
                maximumLineCount: 3
                horizontalAlignment: Text.AlignHCenter
            }
            PrimaryButton {
                model: ui.selectDialog.GamePlayScane
                caption: texts.postedSolve

                Cover { model: ui.selectDialog.problemCover }
            }
            ButtonRow {
                PlainButton { model: ui.selectDialog.EditScane; caption: texts.postedEdit }
                PlainButton { model: ui.selectDialog.AskDelete; caption: texts.remove; ink: Theme.warning }
            }
            OutlineButton { model: ui.selectDialog.Close; caption: texts.close }
        },
        ModalDialog {
            model: ui.deleteDialog
            message: texts.postedDeleteQuestion

            Card {
                Paragraph { model: ui.deleteDialog.deleteTitle; maximumLineCount: 3; horizontalAlignment: Text.AlignHCenter }
            }
            ButtonRow {
                PlainButton { model: ui.deleteDialog.Close; caption: texts.cancel }
                PrimaryButton { model: ui.deleteDialog.ProblemDelete; caption: texts.remove }
            }
        },
        ModalDialog {
            model: ui.unlockDialog
            message: texts.postedUnhideQuestion

            ButtonRow {
                PlainButton { model: ui.unlockDialog.Close; caption: texts.cancel }
                PrimaryButton { model: ui.unlockDialog.UnlockNGList; caption: texts.postedUnhide }
            }
        }
    ]
}

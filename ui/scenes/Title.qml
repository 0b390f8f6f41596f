import QtQuick
import QtQuick.Layouts
import "../controls"
import "../menus"
import "../posted"
import "../rewards"
import "../theme"

Backdrop {
    Balances {
        x: Theme.margin
        anchors.verticalCenter: settings.verticalCenter
    }
    TextButton {
        id: settings
        y: Theme.gap / 2
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin - Theme.gap
        model: ui.Setting
        caption: texts.settings
    }
    Logo {
        y: 66
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !ui.debugModeActiveObjes.visible
    }
    DeveloperMenu {
        x: Theme.margin
        y: Theme.headerHeight
        width: menu.width
        model: ui.debugModeActiveObjes
    }

    ColumnLayout {
        id: menu
        x: Theme.margin
        y: 288
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        PrimaryButton {
            implicitHeight: 84
            model: ui.StageSelectTutorial
            caption: texts.titleSolve
            detail: texts.titleSolveNote
            fontSize: 24
        }
        ButtonRow {
            ModeButton { model: ui.RandomModeButton; caption: texts.titleTimeAttack; detail: texts.titleTimeAttackNote }
            ModeButton {
                model: ui.EditHubScane
                caption: texts.titlePosted
                detail: texts.titlePostedNote

                Badge { model: ui.newMark; text: texts.postedNew }
                GoodBadge { model: ui.goodIcon; x: -4 }
            }
        }
        ButtonRow {
            MenuButton { model: ui.NormalTaikyoku; caption: texts.titleGame }
            MenuButton { model: ui.ShidouTaikyoku; caption: texts.titleGuidance }
            MenuButton { model: ui.JosekiLearnSetUpButton; caption: texts.titleLessons }
        }
        ButtonRow {
            MenuButton { model: ui.KifuPlay; caption: texts.titleReplay }
            MenuButton { model: ui.Record; caption: texts.titleRecord }
            MenuButton { model: ui.OpenRanking; caption: texts.titleRanking }
        }
        ButtonRow {
            Layout.topMargin: Theme.gap

            OutlineButton {
                model: ui.OpenDivine
                caption: texts.titleFortune
                Badge { model: ui.divineReadyMark }
            }
            OutlineButton {
                model: ui.ClickOpenButton
                caption: texts.titlePresents
                Badge { model: ui.newLabel }
            }
            OutlineButton { model: ui.OpenExchange; caption: texts.titleExchange }
            OutlineButton { model: ui.Help; caption: texts.help }
        }
        // The strip below this is the banner's.
        TextButton {
            Layout.alignment: Qt.AlignHCenter
            model: ui.OpenUrlServerKey
            caption: texts.titleLink
        }
    }

    ModalDialog {
        model: ui.tutorialDialog
        title: texts.titleTutorialHeading
        message: texts.titleTutorialOffer

        ButtonRow {
            PlainButton { model: ui.tutorialDialog.no; caption: texts.no }
            PrimaryButton { model: ui.tutorialDialog.yes; caption: texts.yes }
        }
    }
    ModalDialog {
        model: ui.ngUserReserveDialog
        title: texts.titleNotice

        ScrollArea { Paragraph { model: ui.ngUserReserveDialog.ngUserReserveText } }
        PlainButton { model: ui.ngUserReserveDialog.Close; caption: texts.close }
    }

    component ModeButton: PaperButton { implicitHeight: 72; fontSize: 18 }
    component MenuButton: PlainButton { implicitHeight: 60 }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Page {
    id: screen

    readonly property int pageStep: 500
    readonly property bool onTimeAttack: ui.position > 0.5

    model: ui
    title: texts.rankingHeading
    back: ui.CloseRanking

    ButtonRow {
        IconButton { model: ui.BackPageButton; icon: "back"; fill: Theme.raised }
        ColumnLayout {
            spacing: 4

            Label {
                Layout.fillWidth: true
                model: ui.titleText
                color: Theme.gold
                font.family: Theme.serif
                font.pixelSize: Theme.largeSize
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8

                Repeater {
                    model: 2

                    Surface {
                        width: 7
                        height: width
                        radius: width / 2
                        color: (index === 1) === screen.onTimeAttack ? Theme.gold : Theme.line
                    }
                }
            }
        }
        IconButton { model: ui.NextPageButton; icon: "forward"; fill: Theme.raised }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RankingPage {
            x: -ui.position * screen.pageStep
            model: ui.stagePage
            totalCaption: texts.rankingMateInOne
            weekCaption: texts.rankingMateInThree
            dailyCaption: texts.rankingMateInFive
        }
        RankingPage {
            x: (1 - ui.position) * screen.pageStep
            model: ui.timeAttackPage
            totalCaption: texts.rankingAllTime
            weekCaption: texts.rankingThisWeek
            dailyCaption: texts.rankingToday
        }
        Card {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            visible: ui.nowLoadingText.visible
            padding: Theme.margin
            color: Theme.indigo

            Spinner {
                Layout.alignment: Qt.AlignHCenter
                visible: ui.nowLoadingText.visible && ui.nowLoadingText.waiting
            }
            Paragraph {
                model: ui.nowLoadingText
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Card {
        color: Theme.night

        RowLayout {
            spacing: Theme.gap

            ColumnLayout {
                spacing: 0

                RowLayout {
                    spacing: 8

                    Caption { text: texts.rankingYou; color: Theme.muted; font.pixelSize: Theme.smallSize }
                    Label { model: ui.userYourCountryText; color: Theme.faint; font.pixelSize: Theme.smallSize }
                    // Only the time attack knows the player's position.
                    Label { model: ui.userYourNumberText; visible: screen.onTimeAttack; color: Theme.gold; font.bold: true }
                    Label { Layout.fillWidth: true; Layout.minimumHeight: 24; model: ui.userScoreText; font.bold: true }
                }
                Label { Layout.fillWidth: true; model: ui.userYourNameText; font.pixelSize: Theme.largeSize; font.bold: true }
            }
            OutlineButton {
                Layout.fillWidth: false
                model: ui.NameChangeWindowOpen
                caption: texts.rankingRename
            }
        }
    }

    overlays: [
        NameDialog {
            model: ui.registerNameDialog
            title: texts.rankingNameTitle
            field: model.registerInputField
            dismiss: model.Cancel
            confirm: model.NameRegistration
        },
        NameDialog {
            model: ui.renameDialog
            title: texts.rankingRenameTitle
            field: model.inputField
            dismiss: model.Cancel
            dismissCaption: texts.cancel
            confirm: model.NameSetButton
        },
        ModalDialog {
            model: ui.errorDialog
            title: texts.rankingErrorTitle
            message: texts.rankingErrorMessage

            ButtonRow {
                PlainButton { model: ui.errorDialog.Close; caption: texts.close }
                PrimaryButton { model: ui.errorDialog.RelodeListData; caption: texts.retry }
            }
        }
    ]
}

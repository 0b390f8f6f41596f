import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Page {
    model: ui
    title: texts.rewardsFortune
    back: ui.CloseDivine

    Spacer {}
    FortuneStage { Layout.alignment: Qt.AlignHCenter }
    Spacer {}
    RowLayout {
        spacing: 8

        Repeater {
            model: ui.prizes
            delegate: Card {
                Layout.preferredWidth: 1
                padding: 8
                spacing: 2

                Heading { text: modelData.luck; color: Theme.gold; font.pixelSize: Theme.bodySize - 1 }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false

                    Art { implicitWidth: 28; implicitHeight: 28; name: modelData.art }
                    Caption { text: modelData.amount; font.bold: true }
                }
            }
        }
    }
    Paragraph {
        model: ui.videoShowMessageUILabel
        Layout.preferredHeight: 56
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 76

        PrimaryButton { model: ui.DirectDivineButton; anchors.fill: parent }
        Cover {
            model: ui.videoButtonGuarud

            Surface { anchors.fill: parent; anchors.margins: -1; radius: Theme.radius; color: Theme.raised }
        }
        Label {
            model: ui.videoRestNumUILabel
            anchors.fill: parent
            font.pixelSize: ui.videoButtonGuarud.visible ? Theme.displaySize : Theme.largeSize
            font.bold: true
            lineHeight: 0.9
            horizontalAlignment: Text.AlignHCenter
        }
    }

    overlays: [
        Cover { model: ui.backFilter },
        ModalDialog {
            model: ui.itemDialog
            opacity: ui.videoConfirmDialog.visible ? 0 : presence
            title: ui.paperImage.luck
            message: ui.paperImage.saying

            Gain { picture: ui.itemDialog.itemImage; label: ui.itemDialog.itemNumText }
            Paragraph { model: ui.itemDialog.messageText; font.bold: true; horizontalAlignment: Text.AlignHCenter }
            PaperButton { model: ui.itemDialog.OfferVideo; caption: texts.rewardsFortuneAgain }
            PlainButton { model: ui.itemDialog.Close; caption: texts.close }
        },
        ModalDialog {
            model: ui.videoConfirmDialog
            title: texts.rewardsVideoTitle
            message: texts.rewardsVideoQuestion

            Paragraph {
                model: ui.videoConfirmDialog.noVideoNotice
                text: texts.adNoVideo
                color: Theme.warning
                horizontalAlignment: Text.AlignHCenter
            }
            ButtonRow {
                PlainButton { model: ui.videoConfirmDialog.Close; caption: texts.cancel }
                PrimaryButton { model: ui.videoConfirmDialog.VideoShow; caption: texts.adWatch }
            }
        },
        ModalDialog {
            model: ui.videoResultDialog
            title: texts.rewardsVideoTitle

            Gain { picture: ui.videoResultDialog.itemImageVideo; label: ui.videoResultDialog.itemNumTextVideo }
            Paragraph {
                model: ui.videoResultDialog.messageTextVideo
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            PrimaryButton { model: ui.videoResultDialog.Close; caption: texts.ok }
        }
    ]
}

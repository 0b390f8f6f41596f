import QtQuick
import QtQuick.Layouts
import "../controls"
import "../rewards"
import "../theme"

ModalDialog {
    model: ui

    Label {
        model: ui.titleText
        Layout.fillWidth: true
        font.family: Theme.serif
        font.pixelSize: Theme.headingSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph { model: ui.messageText; horizontalAlignment: Text.AlignHCenter }
    Card {
        RowLayout {
            Caption { Layout.fillWidth: true; text: texts.rewardsPrice }
            Amount { label: ui.priceText; fontSize: Theme.largeSize }
        }
        Divider {}
        RowLayout {
            Caption { Layout.fillWidth: true; text: texts.rewardsBalance; color: Theme.muted }
            Amount { label: ui.balanceText; fontSize: Theme.largeSize }
        }
    }
    Paragraph { model: ui.obstacleText; color: Theme.warning; horizontalAlignment: Text.AlignHCenter }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.cancel }
        PrimaryButton { model: ui.DiamondExchange; caption: texts.rewardsBuy }
    }
}

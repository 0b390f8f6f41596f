import QtQuick
import QtQuick.Layouts
import "../controls"
import "../rewards"
import "../theme"

ModalDialog {
    model: ui
    title: texts.rewardsExchange
    message: texts.rewardsExchangeRate

    Card {
        padding: Theme.margin

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: Theme.margin

            Amount {
                label: ui.sakinText
                art: "coin_copper"
                coinSize: 48
                fontSize: Theme.headingSize
                opacity: ui.Exchange.enabled ? 1 : Theme.disabledOpacity
            }
            Icon { name: "forward"; tint: Theme.muted }
            Amount { label: ui.diamondText; coinSize: 48; fontSize: Theme.headingSize }
        }
    }
    Paragraph {
        visible: !ui.Exchange.enabled
        text: texts.rewardsExchangeShort
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.close }
        PrimaryButton { model: ui.Exchange; caption: texts.rewardsExchangeNow }
    }
}

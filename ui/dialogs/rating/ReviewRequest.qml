import QtQuick
import QtQuick.Layouts
import "../../controls"
import "../../theme"

ModalDialog {
    model: ui

    Heading { property QtObject model: ui.titleText; text: model.text }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap / 2
        Repeater {
            model: 5
            Icon { name: "star"; size: Theme.displaySize; tint: Theme.gold }
        }
    }
    Paragraph { model: ui.messageText; horizontalAlignment: Text.AlignHCenter }
    PrimaryButton { model: ui.RatePositive }
    ButtonRow {
        PlainButton { model: ui.RateNegative; caption: texts.rateNever }
        PlainButton { model: ui.RateNeutral; caption: texts.rateLater }
    }
}

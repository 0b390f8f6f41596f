import QtQuick
import QtQuick.Layouts
import "../../controls"
import "../../theme"

ModalDialog {
    model: ui
    title: texts.rateFeedbackTitle

    TextArea { model: ui.inputField; placeholder: texts.rateFeedbackHint }
    Paragraph {
        model: ui.sendFailed
        text: texts[ui.sendFailed.failure]
        color: Theme.warning
        font.pixelSize: Theme.smallSize
    }
    ColumnLayout {
        property QtObject model: ui.sendRefused

        visible: model.visible
        Layout.fillWidth: true
        spacing: Theme.gap / 2

        Paragraph { text: texts.rateFeedbackRefused; color: Theme.warning; font.pixelSize: Theme.smallSize }
        Paragraph { model: ui.sendRefused.refusal; font.pixelSize: Theme.smallSize }
    }
    ButtonRow {
        PlainButton { model: ui.Dialognegative2; caption: texts.cancel }
        PrimaryButton { model: ui.DialogPositive2; caption: texts.send }
    }
}

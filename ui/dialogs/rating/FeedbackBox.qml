import QtQuick
import "../../controls"
import "../../theme"

ModalDialog {
    model: ui
    title: texts.rateFeedbackTitle

    TextArea { model: ui.inputField; placeholder: texts.rateFeedbackHint }
    Paragraph {
        model: ui.sendFailed
        text: texts.rateFeedbackFailed
        color: Theme.warning
        font.pixelSize: Theme.smallSize
    }
    ButtonRow {
        PlainButton { model: ui.Dialognegative2; caption: texts.cancel }
        PrimaryButton { model: ui.DialogPositive2; caption: texts.send }
    }
}

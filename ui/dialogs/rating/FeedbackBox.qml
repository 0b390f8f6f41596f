import QtQuick
import "../../controls"

ModalDialog {
    model: ui
    title: texts.rateFeedbackTitle

    TextArea { model: ui.inputField; placeholder: texts.rateFeedbackHint }
    ButtonRow {
        PlainButton { model: ui.Dialognegative2; caption: texts.cancel }
        PrimaryButton { model: ui.DialogPositive2; caption: texts.send }
    }
}

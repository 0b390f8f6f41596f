import QtQuick
import "../../controls"

ModalDialog {
    model: ui

    Heading { property QtObject model: ui.secondRateMeesageText; text: model.text; wrapMode: Text.Wrap }
    ButtonRow {
        PlainButton { model: ui.Dialognegative1; caption: texts.no }
        PrimaryButton { model: ui.DialogPositive1; caption: texts.yes }
    }
}

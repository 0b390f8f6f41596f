import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.updateTitle

    Paragraph { model: ui.titleSubText; horizontalAlignment: Text.AlignHCenter }
    ButtonRow {
        PlainButton { model: ui.closeButton; caption: texts.updateLater }
        PrimaryButton { model: ui.YesButton; caption: texts.updateStore }
    }
}

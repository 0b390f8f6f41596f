import QtQuick
import "../controls"

ModalDialog {
    model: ui

    Heading { property QtObject model: ui.title; text: model.text; wrapMode: Text.Wrap }
    ScrollArea {
        Paragraph { model: ui.message; horizontalAlignment: Text.AlignHCenter }
    }
    ButtonRow {
        PrimaryButton { model: ui.OnLeftButton; caption: texts.ok }
        PlainButton { model: ui.OnCenterButton }
    }
}

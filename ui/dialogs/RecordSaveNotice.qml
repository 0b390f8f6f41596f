import QtQuick
import "../controls"

ModalDialog {
    model: ui
    message: texts[ui.message]

    PlainButton { model: ui.Close; caption: texts.ok }
}

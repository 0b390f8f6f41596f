import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts[ui.title]
    message: texts[ui.note]

    PrimaryButton { model: ui.Close; caption: texts.close }
}

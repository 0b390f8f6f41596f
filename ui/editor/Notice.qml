import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts[ui.captionKey]
    message: texts[ui.captionKey + "Text"]

    PlainButton { model: ui.Close; caption: texts.close }
}

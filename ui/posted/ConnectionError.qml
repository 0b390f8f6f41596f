import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.postedError
    message: texts.postedErrorText

    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.close }
        PrimaryButton { model: ui.Reload; caption: texts.postedReload }
    }
}

import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.accountNotDeleted
    message: texts.accountNotDeletedNote

    PrimaryButton { model: ui.Close; caption: texts.close }
}

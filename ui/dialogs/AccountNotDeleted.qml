import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: ui.refused ? texts.accountRefused : texts.accountNotDeleted
    message: ui.refused ? texts.accountRefusedNote : texts.accountNotDeletedNote

    PrimaryButton { model: ui.Close; caption: texts.close }
}

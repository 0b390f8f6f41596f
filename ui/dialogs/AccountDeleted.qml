import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.accountDeleted
    message: texts.accountDeletedNote

    PrimaryButton { model: ui.OnClickQuitButton; caption: texts.accountQuit }
}

import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.accountUnconfirmed
    message: texts.accountUnconfirmedNote

    ButtonRow {
        PlainButton { model: ui.OnClickQuitButton; caption: texts.accountQuit }
        PrimaryButton { model: ui.TryAgain; caption: texts.accountTryAgain }
    }
}

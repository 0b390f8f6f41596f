import QtQuick
import "../controls"

ModalDialog {
    model: ui

    Paragraph { model: ui.message; horizontalAlignment: Text.AlignHCenter }
    ButtonRow {
        PlainButton { model: ui.Close }
        PrimaryButton { model: ui.UserProblemJumpButton }
    }
}

import QtQuick
import "../controls"
import "../theme"

ModalDialog {
    model: ui
    title: texts.undoTicketQuestion

    Paragraph { model: ui.mattaHaveNumText; color: Theme.gold; horizontalAlignment: Text.AlignHCenter }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.cancel }
        PrimaryButton { model: ui.MattaHaveUse; caption: texts.undoTicketUse }
    }
}

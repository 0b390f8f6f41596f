import QtQuick
import "../controls"
import "../theme"

// Quotes what is to be reported, and says what will come of it.
ModalDialog {
    property alias quoted: quote.model
    property alias consequence: note.text
    property alias confirm: report.model

    model: ui

    Card {
        Paragraph { id: quote; maximumLineCount: 6; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter }
    }
    Paragraph { id: note; color: Theme.muted; font.pixelSize: Theme.smallSize + 1 }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.cancel }
        PrimaryButton { id: report; caption: texts.postedReport }
    }
}

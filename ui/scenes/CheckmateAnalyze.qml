import QtQuick
import QtQuick.Layouts
import "../controls"

Page {
    title: texts.analyzerTitle
    back: ui.Title

    Paragraph { text: texts.analyzerAbout }
    Card {
        Caption { text: texts.analyzerGames }
        Paragraph { model: ui.status; font.bold: true }
    }
    Item { Layout.fillHeight: true }
    PrimaryButton { model: ui.Test; caption: texts.analyzerStart }
}

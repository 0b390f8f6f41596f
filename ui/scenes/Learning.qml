import QtQuick
import QtQuick.Layouts
import "../controls"

Page {
    title: texts.learningTitle
    back: ui.Title

    Paragraph { text: texts.learningAbout }
    Card {
        Caption { text: texts.learningPasses }
        Label { model: ui.passes; font.bold: true }
        Paragraph { model: ui.status }
    }
    Item { Layout.fillHeight: true }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// A label whose first line is its title.
Card {
    id: page

    readonly property var parts: model.text.split("\n\n")

    padding: Theme.gap + 2
    spacing: 6

    Heading { text: page.parts[0]; color: Theme.gold; font.pixelSize: Theme.largeSize }
    Paragraph { Layout.fillHeight: true; text: page.parts.slice(1).join("\n\n") }
}

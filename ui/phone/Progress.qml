import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

PhoneDialog {
    title: ui.title

    RowLayout {
        spacing: Theme.margin

        Spinner { tint: Theme.raised }
        Paragraph { model: ui.message; color: Theme.ink }
    }
}

import QtQuick
import "../controls"
import "../theme"

PhoneDialog {
    title: ui.title
    withIcon: ui.withIcon

    ScrollArea {
        Paragraph { text: ui.message; color: Theme.ink }
    }
    ButtonRow {
        model: ui.choices
        Repeater {
            model: ui.choices.rows
            PhoneButton { model: entry }
        }
        PhoneButton { model: ui.phoneCancel; caption: texts.close }
    }
}

import QtQuick
import "../controls"

PhoneDialog {
    ScrollArea {
        model: ui.choices
        Repeater {
            model: ui.choices.rows
            PhoneButton { model: entry }
        }
    }
    PhoneButton { model: ui.phoneCancel; caption: texts.close }
}

import QtQuick
import "../controls"
import "../theme"

// A row of toggles of which one is on.
SettingRow {
    id: choice

    property QtObject model
    property var captions

    Repeater {
        model: choice.model.rows
        TabButton {
            model: entry
            caption: choice.captions[index]
            selected: entry.on
            fill: selected ? Theme.gold : Theme.night
            ink: selected ? Theme.ink : Theme.text
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// The id of a record on the server, and the button that fetches it.
ButtonRow {
    property alias placeholder: field.placeholder

    TextField {
        id: field
        model: ui.idInputField
        Layout.preferredWidth: 240
        implicitHeight: Theme.minimumTouch
        placeholder: texts.recordId
    }
    PlainButton { model: ui.LoadData; caption: texts.recordLoad; implicitHeight: Theme.minimumTouch }
}

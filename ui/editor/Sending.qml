import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Cover {
    model: ui
    color: Theme.scrim

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gap

        Spinner { Layout.alignment: Qt.AlignHCenter }
        Caption { text: texts.editorSending }
    }
}

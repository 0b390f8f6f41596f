import QtQuick
import "../controls"
import "../theme"

Cover {
    color: Theme.scrim

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Caption { text: texts.loading }
    }
}

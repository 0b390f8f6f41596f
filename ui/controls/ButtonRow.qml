import QtQuick
import QtQuick.Layouts
import "../theme"

RowLayout {
    property QtObject model

    Layout.fillWidth: true
    Layout.fillHeight: false
    visible: !model || model.visible
    spacing: Theme.gap
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// For developers. It stands in for the screen's title.
Rectangle {
    property QtObject model: ui.debugParent
    default property alias content: row.data

    x: 48
    y: 4
    width: 310
    height: Theme.minimumTouch
    visible: model.visible
    color: Theme.indigo

    RowLayout {
        id: row
        spacing: 0

        IconButton { model: ui.debugParent.DebugBackStageButton; icon: "first" }
        IconButton { model: ui.debugParent.DebugNextStageButton; icon: "last" }
    }
}

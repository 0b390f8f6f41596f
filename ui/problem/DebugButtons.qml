import QtQuick
import "../controls"

// For developers: steps through the source game and through the stages.
Panel {
    model: ui.debugParent

    IconButton { x: 52; model: ui.debugParent.DebugBackStageButton; icon: "first" }
    IconButton { x: 96; model: ui.debugParent.DebugBackTurn; icon: "minus" }
    IconButton { x: parent.width - 140; model: ui.debugParent.DebugNextTurn; icon: "plus" }
    IconButton { x: parent.width - 96; model: ui.debugParent.DebugNextStageButton; icon: "last" }
}

import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../theme"

// The opponent, the evaluation bar, and the way to the graph.
RowLayout {
    id: facts

    required property QtObject gauge
    // Of the bar, from 0 to 1.
    property real upperShare: gauge.fill

    component SideName: Caption {
        font.pixelSize: Theme.smallSize - 1
    }

    x: Theme.margin
    y: Theme.headerHeight - 4
    width: parent.width - x - Theme.gap / 2
    height: Theme.minimumTouch
    spacing: 8

    Label { model: ui.vsText; color: Theme.muted; font.pixelSize: Theme.smallSize - 2; lineHeight: 0.9 }
    Label { model: ui.vsLevelText; Layout.rightMargin: 6; color: Theme.gold; font.bold: true }
    SideName { visible: bar.visible; text: ui.upperSideText.text; color: Theme.blue }
    EvaluationBar { id: bar; model: facts.gauge; fill: facts.upperShare }
    SideName { visible: bar.visible; text: ui.lowerSideText.text; color: Theme.gold }
    Item { visible: !bar.visible; Layout.fillWidth: true }
    TextButton { model: ui.SituationGraphDialogOpen; caption: texts.stepGraph }
}

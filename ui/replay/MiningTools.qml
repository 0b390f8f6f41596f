import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// The two ways to run the mining batch, over the rows that it has found.
ColumnLayout {
    id: tools

    property QtObject model: ui.miningBatch

    visible: model.visible
    spacing: Theme.gap

    ButtonRow {
        OutlineButton { model: tools.model.LoadDataDebug; caption: texts.miningByIds }
        OutlineButton { model: tools.model.CreateTest; caption: texts.miningSamples }
    }
    ScrollArea {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Paragraph { model: tools.model.rowsText; color: Theme.muted; font.pixelSize: Theme.smallSize }
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// A heading over a few problems.
ColumnLayout {
    id: section

    property alias title: heading.text
    property alias list: frame.model
    property alias emptyText: frame.emptyText

    spacing: 0

    Heading { id: heading; Layout.bottomMargin: 6; color: Theme.gold; font.pixelSize: 18; horizontalAlignment: Text.AlignLeft }
    ListFrame {
        id: frame
        implicitHeight: Math.max(72, rows.height)

        Column {
            id: rows
            spacing: 8

            Repeater {
                model: frame.model.rows

                ProblemRow { model: entry; width: frame.width }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts

// Takes up the room that a layout has left.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}

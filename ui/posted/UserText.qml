import QtQuick
import QtQuick.Layouts
import "../controls"

// One line of what a player wrote. It keeps its size, and ends in an ellipsis where it is too long.
Label {
    Layout.fillWidth: true
    text: model ? model.text.replace(/\s+/g, " ") : ""
    fontSizeMode: Text.FixedSize
    maximumLineCount: 1
}

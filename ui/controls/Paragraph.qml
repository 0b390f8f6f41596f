import QtQuick
import QtQuick.Layouts

// Text that wraps. With a `model` it shows that label.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignTop
}

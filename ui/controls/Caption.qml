import QtQuick
import "../theme"

// Plain text that shrinks to fit its width.
Text {
    color: Theme.text
    font.family: Theme.sans
    font.pixelSize: Theme.bodySize
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: 10
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}

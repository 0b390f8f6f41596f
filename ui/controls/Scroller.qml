import QtQuick
import QtQuick.Templates as T

Flickable {
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height
    T.ScrollIndicator.vertical: ScrollMark {}
}

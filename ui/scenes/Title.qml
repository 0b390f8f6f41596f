import QtQuick
import "../controls"

Screen {
    Logo { anchors.centerIn: parent }
}

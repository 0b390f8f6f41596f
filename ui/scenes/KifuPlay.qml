import QtQuick
import "../controls"
import "../game"
import "../replay"
import "../theme"

RecordScreen {
    back: ui.KifuSetUpScene
    titleModel: ui.titleText

    GameFacts { gauge: ui.situationBar }
    PlayerBoard { y: 104 }
    Label {
        model: ui.idText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 714
        color: Theme.muted
        font.pixelSize: Theme.smallSize - 1
    }
}

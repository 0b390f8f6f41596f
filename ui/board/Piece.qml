import QtQuick
import "../theme"

// One piece in the player's lettering, 46 by 50 unless sized otherwise. All pieces of one size share two images.
Item {
    id: piece

    // Its code: 1 to 15 for side 0, and 16 more for side 1.
    property int koma: 1
    // Side 1 sits below.
    property bool turned: false
    readonly property int face: koma % 16
    readonly property bool pointsDown: (koma > 16) !== turned
    readonly property bool international: app.komaLanguage !== 0

    implicitWidth: 46
    implicitHeight: 50

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(Math.ceil(piece.width * app.pixelScale), Math.ceil(piece.height * app.pixelScale))
        source: piece.width <= 0 || piece.height <= 0 ? ""
              : piece.pointsDown ? "image://art/board/piece_down" : "image://art/board/piece_up"
    }
    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: piece.height * (piece.pointsDown ? -0.04 : 0)
        rotation: piece.pointsDown ? 180 : 0
        color: piece.face > 8 ? Theme.vermilion : Theme.ink
        font.family: Theme.pieceFont
        font.bold: true
        font.pixelSize: Math.max(1, Math.round(piece.width * (piece.international && piece.face > 8 ? 0.44 : 0.57)))
        textFormat: Text.PlainText
        text: piece.international ? (piece.face > 8 ? "+" : "") + " PLNSGBRKPLNSGBR"[piece.face]
            : piece.koma === 24 ? "玉" : " 歩香桂銀金角飛王と杏圭全金馬竜"[piece.face]
    }
}

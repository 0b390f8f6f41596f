import QtQuick
import QtQuick.Layouts
import "../controls"

// A coin and a number beside it.
RowLayout {
    property alias label: number.model
    property alias art: coin.name
    property alias fontSize: number.font.pixelSize
    property int coinSize: 26

    spacing: 6

    Art {
        id: coin
        implicitWidth: parent.coinSize
        implicitHeight: parent.coinSize
        name: "coin_gold"
    }
    Label {
        id: number
        font.bold: true
    }
}

pragma Singleton
import QtQuick

QtObject {
    // Surfaces, from the back to the front.
    readonly property color night: "#141c2f"
    readonly property color indigo: "#1c2740"
    readonly property color raised: "#2a3858"
    readonly property color line: "#4a5a82"
    readonly property color paper: "#f6f0e2"
    readonly property color scrim: "#b80a0f1c"

    // Text on dark surfaces, then on paper.
    readonly property color text: paper
    readonly property color muted: "#a3b0cf"
    readonly property color faint: "#66769f"
    readonly property color ink: "#231c14"
    readonly property color softInk: "#6b6151"

    readonly property color vermilion: "#c23b22"
    readonly property color gold: "#d9ac4a"
    readonly property color darkGold: "#a87d22"
    readonly property color copper: "#b9764a"
    readonly property color green: "#6cc08b"
    readonly property color blue: "#6fa8e8"
    readonly property color warning: "#f08f7a"

    // The board.
    readonly property color lightWood: "#e6bf76"
    readonly property color wood: "#d9a859"
    readonly property color grain: "#5c3f17"
    readonly property color lastMove: "#8cec7d3c"
    readonly property color pickedSquare: "#ffe9a6"
    readonly property color hint: "#1f6fd0"
    readonly property color check: "#a6e01e10"

    readonly property int margin: 20
    readonly property int gap: 12
    readonly property int radius: 10
    readonly property int minimumTouch: 44
    readonly property int controlHeight: 50
    readonly property int headerHeight: 56

    readonly property int smallSize: 13
    readonly property int bodySize: 16
    readonly property int largeSize: 20
    readonly property int headingSize: 22
    readonly property int displaySize: 32

    readonly property bool chinese: app.language === 2
    readonly property string japaneseSans: "Noto Sans CJK JP"
    readonly property string sans: chinese ? "Noto Sans CJK SC" : japaneseSans
    readonly property string serif: chinese ? "Noto Serif CJK SC" : "Noto Serif CJK JP"
    // Pieces keep their Japanese glyphs in every language.
    readonly property string pieceFont: "Noto Serif CJK JP"

    readonly property int quick: 120
    readonly property real disabledOpacity: 0.4
}

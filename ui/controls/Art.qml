import QtQuick

// A drawing of assets/art/, sharp at any window size. Give it a width and a height.
Item {
    id: art

    property string name
    // Stands for the drawing's `currentColor`.
    property color tint: "transparent"

    Image {
        readonly property bool isFile: art.name.startsWith("/")

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        cache: !isFile
        sourceSize: isFile ? undefined : Qt.size(Math.ceil(width * app.pixelScale), Math.ceil(height * app.pixelScale))
        source: {
            if (!art.name || width <= 0 || height <= 0) return ""
            if (isFile) return "file://" + encodeURI(art.name)
            return "image://art/" + art.name + (art.tint.a > 0 ? "@" + art.tint.toString().slice(-6) : "")
        }
    }
}

import QtQuick
import QtQuick.Shapes
import "../controls"
import "../theme"

// The scale, the line and the dots of a `SituationGraphDialog`.
Item {
    id: graph

    required property QtObject dialog
    readonly property int scaleWidth: 46

    // The strip's quads as one outline: out along one edge and back along the other.
    function outline(vertices) {
        const out = [], back = []
        vertices.forEach((vertex, i) => (i % 4 < 2 ? out : back).push(Qt.point(vertex.x, area.height / 2 - vertex.y)))
        for (let i = back.length - 2; i >= 0; i -= 2) out.push(back[i], back[i + 1])
        return out
    }

    implicitWidth: scaleWidth + area.width
    implicitHeight: area.height + 16

    Rectangle {
        id: area
        x: graph.scaleWidth
        y: 8
        width: graph.dialog.boardSize.x
        height: graph.dialog.boardSize.y
        color: Theme.night

        Repeater {
            model: 7

            Rectangle {
                y: Math.min(area.height - 1, Math.round(area.height * index / 6))
                width: area.width
                height: 1
                color: index === 3 ? Theme.muted : Theme.raised

                Caption {
                    anchors.right: parent.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: index === 3 ? "0" : graph.dialog.pointText[index < 3 ? index : index - 1]
                    color: Theme.muted
                    font.pixelSize: Theme.smallSize - 1
                }
            }
        }
        Shape {
            property QtObject model: graph.dialog.lineRenderer

            anchors.fill: parent
            visible: model.visible
            antialiasing: true

            ShapePath {
                strokeWidth: -1
                fillColor: Theme.gold
                fillRule: ShapePath.WindingFill

                PathPolyline { path: graph.outline(graph.dialog.lineRenderer.vertices) }
            }
        }
        Repeater {
            model: graph.dialog.tenList

            Surface {
                x: modelData.x - radius
                y: area.height / 2 - modelData.y - radius
                width: 2 * radius
                height: width
                radius: graph.dialog.tenList.length > 60 ? 1.5 : 3
                color: Theme.paper
            }
        }
    }
}

import QtQuick
import "../theme"

Caption {
    property QtObject model

    visible: !model || model.visible
    text: model ? model.text : ""
    font.family: model && model.font || Theme.sans
}

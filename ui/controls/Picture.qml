import QtQuick

Art {
    property QtObject model

    visible: !model || model.visible
    name: model ? model.source : ""
}

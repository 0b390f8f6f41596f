import QtQuick

Item {
    property QtObject model

    visible: !model || model.visible
}

import QtQuick
import "../ranking"

NameDialog {
    model: ui
    title: texts.rankingNameTitle
    field: ui.inputField
    refusal: ui.missText
    dismiss: ui.NameLater
    confirm: ui.InputName
}

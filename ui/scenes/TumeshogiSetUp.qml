import QtQuick
import QtQuick.Layouts
import "../controls"
import "../replay"
import "../theme"

Page {
    component FieldName: Caption {
        color: Theme.gold
        font.pixelSize: Theme.smallSize + 1
        font.bold: true
    }

    title: texts.titleDevProblem
    back: ui.Title

    FieldName { text: texts.recordId }
    TextField { model: ui.idInputField }
    FieldName { text: texts.problemLoadTurn }
    TextField { model: ui.turnField }
    FieldName { text: texts.problemLoadLength }
    TextField { model: ui.teNumField }
    PaperButton { model: ui.LoadTumeshogiData; caption: texts.recordLoad; Layout.topMargin: Theme.gap }
    Item { Layout.fillHeight: true }
    LoadStatus {}
    PrimaryButton { model: ui.successButton; caption: texts.problemLoadOpen }
}

import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../theme"

ModalDialog {
    model: ui
    title: texts.graphTitle

    SituationGraph { dialog: ui; Layout.alignment: Qt.AlignHCenter }
    Label { model: ui.turnText; Layout.alignment: Qt.AlignRight; color: Theme.muted }
    PlainButton { model: ui.Close; caption: texts.close }
}

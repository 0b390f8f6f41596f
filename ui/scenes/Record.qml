import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Page {
    id: page

    readonly property int rowHeight: 30

    // The cells of a row share its width evenly.
    component Cell: Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 100
        font.pixelSize: Theme.bodySize - 1
        horizontalAlignment: Text.AlignHCenter
    }
    component ColumnTitle: Cell {
        color: Theme.gold
        font.pixelSize: Theme.smallSize + 1
        font.bold: true
    }

    title: texts.titleRecord
    back: ui.Title
    actions: TextButton { model: ui.askToDelete; caption: texts.remove }
    spacing: Theme.gap / 2

    RowLayout {
        spacing: 0

        ColumnTitle { text: texts.logLevel }
        ColumnTitle { text: texts.logWins }
        ColumnTitle { text: texts.logLosses }
        ColumnTitle { text: texts.logDraws }
        ColumnTitle { text: texts.logRate }
    }
    RowList {
        id: levels
        model: ui.levels
        Layout.fillHeight: false
        Layout.preferredHeight: model.rows.count * page.rowHeight
        spacing: 0
        delegate: Panel {
            id: level

            readonly property color ink: entry.played ? Theme.text : Theme.faint

            model: entry
            width: levels.rowWidth
            height: page.rowHeight

            Panel {
                model: entry.back
                anchors.fill: parent

                Surface { anchors.fill: parent; radius: 6; color: Theme.raised }
            }
            RowLayout {
                anchors.fill: parent
                spacing: 0

                Cell { model: entry.level; font.bold: true }
                Cell { model: entry.win; color: level.ink }
                Cell { model: entry.lose; color: level.ink }
                Cell { model: entry.draw; color: level.ink }
                Cell { model: entry.rate; color: level.ink }
            }
        }
    }
    ColumnTitle { text: texts.logLatest; Layout.topMargin: Theme.gap; horizontalAlignment: Text.AlignLeft }
    RowList {
        id: games
        model: ui.games
        emptyText: texts.logEmpty
        spacing: 4
        delegate: Panel {
            model: entry
            width: games.rowWidth
            height: page.rowHeight + 4

            Surface { anchors.fill: parent; radius: 6; color: Theme.night }
            RowLayout {
                anchors.fill: parent
                spacing: 0

                Cell { model: entry.date; color: Theme.muted; Layout.preferredWidth: 130 }
                Cell { model: entry.level; Layout.preferredWidth: 130 }
                Cell { model: entry.sente }
                Cell { model: entry.result; color: entry.won ? Theme.gold : Theme.muted; font.bold: true }
            }
        }
    }

    overlays: ModalDialog {
        model: ui.deleteDialog
        title: texts.logDeleteTitle
        message: texts.logDeleteMessage

        ButtonRow {
            PlainButton { model: ui.deleteDialog.Close; caption: texts.cancel }
            PrimaryButton { model: ui.deleteDialog.DeleteLogData; caption: texts.remove }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Page {
    model: ui
    title: texts.rewardsPresents
    back: ui.CloseGifts
    actions: Caption {
        property QtObject model: ui.newLabel3

        visible: model.visible
        rightPadding: Theme.gap
        text: texts.rewardsNew
        color: Theme.gold
        font.pixelSize: Theme.smallSize
        font.bold: true
    }

    ButtonRow {
        TabButton {
            model: ui.GetList
            caption: texts.rewardsWaiting

            Badge { model: ui.newLabel2; color: Theme.gold }
        }
        TabButton { model: ui.GetHistory; caption: texts.rewardsHistory }
    }
    Paragraph {
        model: ui.uncredited
        Layout.fillWidth: true
        text: texts.rewardsUncredited
        color: Theme.warning
    }
    RowList {
        id: waiting
        model: ui.indexList
        emptyText: texts.rewardsNoPresents
        delegate: PresentRow { model: entry; width: waiting.rowWidth }
    }
    RowList {
        id: history
        model: ui.indexHistoryList
        emptyText: texts.rewardsNoHistory
        delegate: PresentRow { model: entry; width: history.rowWidth }
    }
}

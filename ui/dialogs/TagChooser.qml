import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

ModalDialog {
    component Note: Caption {
        Layout.fillWidth: true
        color: Theme.muted
        font.pixelSize: Theme.smallSize
    }

    model: ui
    title: texts.tagsChooserTitle
    cardWidth: 420
    spacing: Theme.gap

    RowGrid {
        id: chips
        model: ui.decisionTagItemList
        Layout.fillHeight: false
        Layout.preferredHeight: 2 * rowHeight + Theme.gap
        columns: ui.columns
        rowHeight: Theme.minimumTouch
        emptyText: texts.tagsNone
        delegate: PaperButton { model: entry; width: chips.rowWidth; height: chips.rowHeight; icon: "close"; iconSize: 14 }
    }
    Divider {}
    Note { text: texts.tagsOffered }
    RowGrid {
        id: offer
        model: ui.tagItemList
        Layout.fillHeight: false
        Layout.preferredHeight: Math.max(1, Math.min(4, Math.ceil(model.rows.count / columns))) * (rowHeight + Theme.gap)
        columns: ui.columns
        rowHeight: Theme.minimumTouch
        delegate: TabButton { model: entry; width: offer.rowWidth }
    }
    ButtonRow {
        spacing: 8

        TextField { model: ui.inputedText; placeholder: ui.outMassege.visible ? "" : texts.tagsEntryHint }
        PlainButton { model: ui.TextAddButton; caption: texts.tagsAdd; Layout.fillWidth: false; Layout.preferredWidth: 72 }
        PlainButton { model: ui.DeleteTagButton; caption: texts.tagsRemoveLast; Layout.fillWidth: false }
    }
    // It keeps its room, so that nothing jumps when it shows.
    Note {
        property QtObject model: ui.outMassege

        text: model.visible ? texts.tagsNotAllowed : " "
        color: Theme.warning
    }
    ButtonRow {
        PlainButton { model: ui.CloseButton; caption: texts.close }
        PrimaryButton { model: ui.DecisionButton; caption: texts.ok }
    }
}

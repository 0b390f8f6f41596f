import QtQuick
import QtQuick.Layouts
import "../controls"
import "../replay"
import "../theme"

Page {
    title: texts.titleReplay
    back: ui.Title

    RowLayout {
        Label { model: ui.kifuDataNumText; Layout.fillWidth: true; color: Theme.muted; font.pixelSize: Theme.smallSize + 1; lineHeight: 0.9 }
        OutlineButton {
            model: ui.KifuExtentionButton
            Layout.fillWidth: false
            Layout.preferredWidth: 160
            implicitHeight: Theme.minimumTouch
            icon: "plus"
            iconSize: 16
            caption: texts.slotsExtend
        }
    }
    RowList {
        id: slots
        model: ui.kifuItemList
        emptyText: texts.slotsEmpty
        delegate: SlotRow { width: slots.rowWidth }
    }
    Divider {}
    RecordIdRow {}
    LoadStatus {}
    PrimaryButton { model: ui.successButton; caption: texts.recordOpen }

    overlays: [
        ModalDialog {
            model: ui.editDialog
            title: texts.slotsEditTitle

            Label {
                model: ui.editDialog.editedTitleText
                Layout.fillWidth: true
                visible: text !== ""
                color: Theme.gold
                horizontalAlignment: Text.AlignHCenter
            }
            ColumnLayout {
                property QtObject model: ui.editDialog.renaming

                visible: model.visible
                spacing: Theme.gap

                TextField { model: ui.editDialog.renaming.inputField; placeholder: texts.slotsNewTitle }
                PrimaryButton { model: ui.editDialog.renaming.kifuCommentSetButton; caption: texts.slotsRename }
            }
            ButtonRow {
                PlainButton { model: ui.editDialog.Close; caption: texts.close }
                PlainButton { model: ui.editDialog.AskToDelete; caption: texts.remove; ink: Theme.warning }
            }
        },
        ModalDialog {
            model: ui.deleteDialog
            message: texts.slotsDeleteQuestion

            ButtonRow {
                PlainButton { model: ui.deleteDialog.Close; caption: texts.cancel }
                PrimaryButton { model: ui.deleteDialog.KifuDeleteButton; caption: texts.remove }
            }
        }
    ]
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Page {
    model: ui
    title: texts.postedComments
    back: ui.Close

    RowList {
        id: comments
        model: ui.commentItemList
        emptyText: texts.postedNoComments
        footer: Panel {
            model: ui.moreComments
            width: comments.rowWidth
            height: visible ? more.y + more.height : 0

            Paragraph {
                id: more
                y: Theme.gap
                width: parent.width
                text: texts.postedOlderComments
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
        delegate: Card {
            model: entry
            width: comments.rowWidth

            RowLayout {
                ColumnLayout {
                    spacing: 2

                    Paragraph { model: entry.commentText }
                    UserText { model: entry.timeText; color: Theme.muted; font.pixelSize: Theme.smallSize - 1 }
                }
                IconButton { Layout.rightMargin: -8; model: entry.NGCommentDialogOpen; icon: "flag"; iconSize: 20; ink: Theme.faint }
            }
        }
    }
    BanNotice { model: ui.banNotice }
    ButtonRow {
        model: ui.form

        TextField { model: ui.form.inputComment; placeholder: texts.postedCommentHint }
        PrimaryButton {
            Layout.fillWidth: false
            Layout.preferredWidth: 80
            model: ui.form.Send
            caption: texts.send

            Cover { model: ui.form.buttonCover }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

ModalDialog {
    model: ui
    title: texts[ui.title]

    ScrollArea {
        id: notice
        model: ui.sentences
        Layout.preferredHeight: Math.min(implicitHeight, 420)

        Repeater {
            model: notice.model.rows

            Paragraph {
                model: entry
                Layout.topMargin: entry.opens && index > 0 ? Theme.gap : 0
                text: entry.detail ? texts[entry.sentence].arg(entry.detail) : texts[entry.sentence]
            }
        }
    }
    PrimaryButton { model: ui.Close; caption: texts.ok }
}

import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

ModalDialog {
    // One of the four things that posting waits for.
    component Condition: RowLayout {
        property int number
        property alias text: name.text
        readonly property bool met: ui.postToggles[number]

        spacing: 8

        Surface {
            implicitWidth: 20
            implicitHeight: 20
            radius: 10
            color: met ? Theme.green : "transparent"
            border.color: met ? Theme.green : Theme.faint

            Icon { anchors.centerIn: parent; visible: met; size: 14; name: "check"; tint: Theme.night }
        }
        Caption { id: name; Layout.fillWidth: true; font.bold: true }
    }
    component Section: ColumnLayout { spacing: 6 }

    model: ui
    title: texts.editorFormTitle
    cardWidth: 420

    Condition { number: 0; text: met ? texts.editorFormChecked : texts.editorFormUnchecked }
    Section {
        Condition { number: 1; text: texts.editorFormName }
        TextField { model: ui.postTitle; placeholder: texts.editorFormNameHint }
    }
    Section {
        Condition { number: 2; text: texts.editorFormComment }
        TextArea { model: ui.postComment; placeholder: texts.editorFormCommentHint; implicitHeight: 96 }
    }
    Section {
        Condition { number: 3; text: texts.tagsTitle }
        ButtonRow {
            spacing: 8

            Paragraph { model: ui.postTagTextShow; color: ui.postToggles[3] ? Theme.gold : Theme.muted }
            PlainButton { model: ui.chooseTags; caption: texts.tagsChoose; Layout.fillWidth: false }
        }
        ButtonRow {
            spacing: 8

            TextField { model: ui.postTag; placeholder: texts.tagsEntryHint }
            PlainButton { model: ui.EditTagButton; caption: texts.tagsAdd; Layout.fillWidth: false }
        }
        Paragraph {
            model: ui.tooManyTags
            text: texts.editorFormTooManyTags
            color: Theme.warning
            font { family: Theme.sans; pixelSize: Theme.smallSize }
        }
    }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.close }
        PrimaryButton { model: ui.EditDataSendButton }
    }
}

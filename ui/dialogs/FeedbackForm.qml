import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

ModalDialog {
    model: ui
    title: texts.feedbackFormTitle
    spacing: Theme.gap

    Caption { text: texts.feedbackCategory; color: Theme.muted }
    DropDown { model: ui.dropdown; title: texts.feedbackCategory }
    Caption { text: texts.feedbackAddress; color: Theme.muted }
    TextField { model: ui.gmailInputField; placeholder: ui.defaultLabel; inputMethodHints: Qt.ImhEmailCharactersOnly }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.margin

        Panel {
            model: ui.desLabel
            anchors.fill: parent
            Caption { anchors.fill: parent; text: texts.feedbackExplanation; color: Theme.muted; font.pixelSize: Theme.smallSize }
        }
        Label { model: ui.errorLabel; anchors.fill: parent; color: Theme.warning }
    }
    ButtonRow {
        PlainButton { model: ui.closeFeedback; caption: texts.feedbackCancel }
        PrimaryButton { model: ui.OpenMailer; caption: texts.feedbackCompose }
    }
}

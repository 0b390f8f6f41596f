import QtQuick
import "../controls"
import "../theme"

// Asks for the ranking name.
ModalDialog {
    property alias field: field.model
    property alias confirm: confirm.model
    property alias dismiss: dismiss.model
    property alias dismissCaption: dismiss.caption
    // Shown while the name is not allowed; none where every name is.
    property alias refusal: refusal.model

    message: texts.rankingNameHelp

    TextField {
        id: field
        placeholder: texts.rankingNameHint
    }
    Paragraph {
        id: refusal
        visible: model !== null && model.visible
        text: texts.rankingNameRefused
        color: Theme.warning
        font.pixelSize: Theme.smallSize
    }
    ButtonRow {
        PlainButton { id: dismiss; caption: texts.rankingNameLater }
        PrimaryButton { id: confirm; caption: texts.ok }
    }
}

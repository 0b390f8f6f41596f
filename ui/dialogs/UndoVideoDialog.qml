import QtQuick
import "../controls"
import "../theme"

ModalDialog {
    model: ui
    title: texts.adUndoTitle
    message: texts.adUndoOffer

    Paragraph {
        // A game that began within the allowance keeps its undos when that runs out.
        visible: ui.videosLeft > 0
        text: texts.adUndoLeft.arg(ui.videosLeft)
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph {
        model: ui.noVideoNotice
        text: texts.adNoVideo
        color: Theme.warning
        horizontalAlignment: Text.AlignHCenter
    }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.cancel }
        PrimaryButton { model: ui.VideoShow; caption: texts.adWatch }
        PrimaryButton { model: ui.AppLovinShow; caption: texts.adWatch }
    }
}

import QtQuick
import "../controls"
import "../editor"

Backdrop {
    Header {
        back: ui.EditHub
        title: texts.editorTutorialTitle

        TextButton { model: ui.Reset; caption: texts.editorReset }
    }
    // Low enough for both hands to stay clear of the lesson's pages.
    EditorBoard { height: 540 }
    ButtonBar {
        HandButtons { pointing: true }
        PrimaryButton { model: ui.tutorialNextButton; caption: texts.next }
    }
}

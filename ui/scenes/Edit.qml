import QtQuick
import QtQuick.Layouts
import "../controls"
import "../editor"
import "../theme"

Backdrop {
    Header {
        back: ui.EditHub
        title: texts.editorTitle

        TextButton { model: ui.Reset; caption: texts.editorReset }
    }
    EditorBoard {
        height: 626
        hint: ui.handButton.visible ? texts.editorHintPlace : texts.editorHintPick
    }
    ButtonBar {
        model: ui.editButtons
        visible: !ui.handButton.visible

        ButtonRow {
            spacing: 8

            PlainButton { model: ui.editButtons.defaultPositions; caption: texts.editorDefaults }
            PlainButton { model: ui.editButtons.EditTestScene; caption: texts.editorTest }
            PlainButton { model: ui.editButtons.BreakDataSendButton; caption: texts.editorSaveDraft }
            PlainButton { model: ui.SettingDialogActive; caption: texts.settings }
        }
        ButtonRow {
            spacing: 8

            PaperButton { model: ui.editButtons.answerButton; caption: texts.editorCheck }
            PrimaryButton { model: ui.editButtons.EditPostOpenButton; caption: texts.editorPost }
        }
    }
    ButtonBar {
        Variants {}
        HandButtons {}
    }
    DebugBar {
        IconButton { model: ui.debugParent.DebugBackTurn; icon: "minus" }
        IconButton { model: ui.debugParent.DebugNextTurn; icon: "plus" }
        IconButton { model: ui.debugParent.DebugProblemDelete; icon: "close" }
        IconButton { model: ui.debugParent.AnswerShowButton; icon: model.selected ? "check" : "coin" }
    }
    Label { model: ui.debugParent.DebugNodeTime; x: 270; y: 44; visible: ui.debugParent.visible; font.pixelSize: 10 }
    Paragraph {
        model: ui.debugParent.editDebugText
        x: Theme.margin
        y: 520
        width: parent.width - 2 * x
        visible: ui.debugParent.visible
        color: Theme.ink
        font.pixelSize: 10
        wrapMode: Text.WrapAnywhere
    }
    Cover { model: ui.screenshotFilter }
}

import QtQuick
import "../controls"

ModalDialog {
    model: ui
    title: texts.editorDefaultsTitle
    message: texts.editorDefaultsText

    ButtonRow {
        spacing: 8

        PaperButton { model: ui.CreateBoardDataDefault1; caption: texts.editorMateInOne }
        PaperButton { model: ui.CreateBoardDataDefault3; caption: texts.editorMateInThree }
        PaperButton { model: ui.CreateBoardDataDefault5; caption: texts.editorMateInFive }
    }
    ButtonRow {
        spacing: 8

        PlainButton { model: ui.NowBoardData; caption: texts.editorDefaultAgain }
        PlainButton { model: ui.BackBoardData; caption: texts.editorDefaultWhole }
    }
    OutlineButton { model: ui.Close; caption: texts.close }
}

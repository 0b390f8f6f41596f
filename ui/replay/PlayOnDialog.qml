import QtQuick
import "../controls"
import "../game"
import "../theme"

ModalDialog {
    component Option: TabButton {
        fill: selected ? Theme.gold : Theme.raised
        ink: selected ? Theme.ink : Theme.text
    }

    model: ui
    title: texts.reviewPlayOn

    SetUpSection {
        caption: texts.gameOpponent

        ButtonRow {
            Option { model: ui.againstComputer; caption: texts.gameComputer }
            Option { model: ui.twoPersons; caption: texts.gameTwoPersons }
        }
    }
    SetUpSection {
        caption: texts.gameLevel
        cover: ui.cpuCover

        DropDown { model: ui.cpuLevelDd; title: texts.gameLevel }
    }
    ButtonRow {
        PlainButton { model: ui.Close; caption: texts.cancel }
        PrimaryButton { model: ui.KansouRestart; caption: texts.gameStart }
    }
}

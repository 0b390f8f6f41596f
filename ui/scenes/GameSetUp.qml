import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../game"
import "../theme"

Page {
    id: page

    readonly property bool guidance: ui.GuidanceGameStart.visible

    component Option: PlainButton {
        fill: selected ? Theme.gold : Theme.raised
        ink: selected ? Theme.ink : Theme.text
    }
    component Choice: ButtonRow {
        id: choice

        property var captions

        Option { model: choice.model.first; caption: choice.captions[0] }
        Option { model: choice.model.second; caption: choice.captions[1] }
    }

    title: guidance ? texts.titleGuidance : texts.titleGame
    back: ui.Title
    spacing: Theme.margin

    // The two kings, face to face.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            anchors.centerIn: parent
            spacing: 2 * Theme.margin

            Piece { koma: 8; width: 83; height: 90 }
            Piece { koma: 24; width: 83; height: 90 }
        }
    }
    SetUpSection {
        caption: texts.gameOpponent
        visible: ui.battleType.visible

        Choice { model: ui.battleType; captions: [texts.gameComputer, texts.gameTwoPersons] }
    }
    SetUpSection {
        caption: texts.gameLevel
        cover: ui.cpuCover

        DropDown { model: ui.cpuLevelDd; title: texts.gameLevel; implicitHeight: Theme.controlHeight }
    }
    SetUpSection {
        caption: texts.gameSide
        cover: ui.tebanCover

        Choice { model: ui.senteType; captions: [texts.gameMoveFirst, texts.gameMoveSecond] }
    }
    SetUpSection {
        caption: texts.gameTactics
        visible: ui.cpuTacticsDd.visible

        DropDown { model: ui.cpuTacticsDd; title: texts.gameTactics; implicitHeight: Theme.controlHeight }
    }
    SetUpSection {
        caption: texts.gameHints
        visible: ui.hintType.visible

        Choice { model: ui.hintType; captions: [texts.gameHintsAlways, texts.gameHintsOff] }
    }
    Paragraph {
        Layout.topMargin: page.guidance ? 0 : 2 * Theme.margin
        text: page.guidance ? texts.gameGuidanceNote : ui.cpuCover.visible ? texts.gameTwoPersonsNote : texts.gameNormalNote
        color: Theme.muted
        font.pixelSize: Theme.smallSize
        horizontalAlignment: Text.AlignHCenter
    }
    PrimaryButton {
        model: page.guidance ? ui.GuidanceGameStart : ui.NormalGameStart
        caption: texts.gameStart
        implicitHeight: 64
        fontSize: Theme.headingSize
    }
}

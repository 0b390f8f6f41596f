import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../help"
import "../menus"
import "../theme"

Page {
    id: help

    readonly property QtObject pieces: ui.helpKomaEntity
    readonly property QtObject rules: ui.helpRuleEntity

    title: pieces.visible ? texts.helpPieces : texts.helpRules
    back: ui.Title

    ColumnLayout {
        property QtObject model: help.pieces

        visible: model.visible
        spacing: Theme.gap

        Grid {
            property QtObject model: help.pieces.helpSelectList

            Layout.alignment: Qt.AlignHCenter
            columns: 7
            spacing: 4

            Repeater {
                model: help.pieces.helpSelectList.rows

                PlainButton {
                    width: 55
                    height: 52
                    model: entry

                    Piece { anchors.centerIn: parent; width: 42; height: 46; koma: entry.komaType; opacity: entry.selected ? 1 : 0.7 }
                }
            }
        }
        BoardSurface { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 334; model: ui.board }
        HelpPage { Layout.fillHeight: true; model: help.pieces.helpText }
    }
    ColumnLayout {
        property QtObject model: help.rules

        visible: model.visible
        spacing: Theme.gap

        RuleDiagram { Layout.alignment: Qt.AlignHCenter; page: help.rules.rulePage }
        HelpPage { Layout.fillHeight: true; model: help.rules.ruleText }
        Pager {
            previous: help.rules.rulePrevButton
            next: help.rules.ruleNextButton

            Label { model: help.rules.pageText; font.bold: true }
        }
    }
    PaperButton { model: ui.HelpModeChangeButton; caption: help.pieces.visible ? texts.helpToRules : texts.helpToPieces }
}

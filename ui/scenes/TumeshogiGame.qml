import QtQuick
import QtQuick.Layouts
import "../board"
import "../controls"
import "../theme"

Backdrop {
    Header {
        back: ui.BackToList
        titleModel: ui.stageNumberText
    }
    Item {
        x: Theme.margin
        y: Theme.headerHeight - 2
        width: parent.width - 2 * x
        height: 48

        Label {
            model: ui.teNumText
            x: ui.timeAttack ? (parent.width - width) / 2 : 0
            width: 165
            height: parent.height
            color: Theme.gold
            font.family: Theme.serif
            font.pixelSize: 25
            font.bold: true
            horizontalAlignment: ui.timeAttack ? Text.AlignHCenter : Text.AlignLeft
        }
        Label {
            model: ui.tsumeTurnText
            x: ui.timeAttack ? 0 : (parent.width - width) / 2 + 8
            height: parent.height
            color: ui.timeAttack ? Theme.text : Theme.muted
            font.pixelSize: ui.timeAttack ? Theme.largeSize : Theme.bodySize
        }
        Label {
            model: ui.timeText
            anchors.right: parent.right
            height: parent.height
            color: ui.hurry ? Theme.warning : Theme.text
            font.pixelSize: Theme.headingSize + 2
            font.bold: ui.timeAttack
        }
    }
    Board { model: ui.board; y: 108 }
    ButtonRow {
        model: ui.playButtons
        x: 10
        y: 732
        width: parent.width - 2 * x
        visible: model.visible && !ui.checkmateDialog.visible

        PlainButton { model: ui.Reset; caption: texts.retry }
        PlainButton { model: ui.SettingDialogActive; caption: texts.settings }
        PaperButton {
            model: ui.answerButton
            caption: texts.problemAnswer

            // Whether this stage's answer has still to be bought.
            Surface {
                x: parent.width - width + 4
                y: -8
                width: 24
                height: 24
                radius: 12
                color: Theme.indigo

                Panel {
                    model: ui.answerButton.noAnsweredIcon
                    anchors.fill: parent

                    Art { anchors.fill: parent; anchors.margins: 2; name: "coin_gold" }
                }
                Panel {
                    model: ui.answerButton.answeredIcon
                    anchors.fill: parent

                    Icon { anchors.centerIn: parent; size: 16; name: "check"; tint: Theme.green }
                }
            }
        }
    }

    // What is not on screen at first is loaded when it is needed, so that a stage opens quickly.
    Loader {
        anchors.fill: parent
        active: ui.checkmateDialog.visible
        sourceComponent: Item { MateReadOut { model: ui.checkmateDialog } }
    }
    Loader {
        y: 6
        width: parent.width
        source: ui.debugParent.visible ? "../problem/DebugButtons.qml" : ""
    }
    Loader {
        anchors.fill: parent
        source: ui.timeAttack ? "../problem/TimeAttack.qml" : ui.endDialog.visible ? "../problem/StageResult.qml" : ""
    }
}

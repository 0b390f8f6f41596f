import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// The frame of the screens that step through a record: the header, the end notice over it, and the row of step buttons.
Backdrop {
    id: screen

    property alias back: header.back
    property alias title: header.title
    property alias titleModel: header.titleModel
    property string endText: texts.stepEnd
    readonly property QtObject stepper: ui.kifuPlayContents

    component StepButton: PlainButton {
        Layout.preferredWidth: 56
    }

    Header {
        id: header

        TextButton { model: ui.SettingDialogActive; caption: texts.settings }
    }
    Surface {
        property QtObject model: screen.stepper.kifuPlayEndDialog

        x: 52
        y: 6
        width: header.width - x - 92
        height: Theme.minimumTouch
        visible: model.visible && screen.stepper.visible
        radius: Theme.radius
        color: Theme.paper

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            spacing: 0

            Caption { Layout.fillWidth: true; text: screen.endText; color: Theme.ink; font.bold: true }
            TextButton {
                model: screen.stepper.kifuPlayEndDialog.Retry
                caption: texts.stepAgain
                ink: Theme.vermilion
                bold: true
            }
        }
    }
    ButtonRow {
        model: screen.stepper
        x: 10
        y: 736
        width: parent.width - 2 * x
        spacing: 8

        StepButton { model: screen.stepper.SkipToGameStartTurn; icon: "first" }
        StepButton { model: screen.stepper.backTurnButton; icon: "back"; Layout.preferredWidth: 84 }
        OutlineButton {
            model: screen.stepper.OpenSkipDialog
            Layout.preferredWidth: 116
            implicitHeight: Theme.controlHeight

            Label {
                model: screen.stepper.kifuPlayTurnText
                anchors.fill: parent
                anchors.margins: 6
                font.pixelSize: Theme.largeSize
                horizontalAlignment: Text.AlignHCenter
            }
        }
        PaperButton {
            model: screen.stepper.nextTurnButton
            Layout.preferredWidth: 84
            icon: "forward"

            Animated {
                model: screen.stepper.underButtonAnimator
                anchors.fill: parent
                anchors.margins: -3
                opacity: playing ? 1 - progress : 0

                Surface {
                    anchors.fill: parent
                    radius: Theme.radius + 3
                    color: "transparent"
                    border.color: Theme.gold
                    border.width: 2
                }
            }
        }
        StepButton { model: screen.stepper.SkipToGameEndTurn; icon: "last" }
    }
    Panel {
        model: ui.debugParent

        Label { model: ui.debugParent.moveText; x: Theme.gap; y: 784; color: Theme.muted; font.pixelSize: Theme.smallSize - 2 }
    }
}

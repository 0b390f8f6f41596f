import QtQuick
import QtQuick.Layouts
import "../controls"

ModalDialog {
    model: ui
    title: texts.stepSkipTitle

    ButtonRow {
        TextField {
            model: ui.skipTurnField
            Layout.preferredWidth: 200
            inputMethodHints: Qt.ImhDigitsOnly
            placeholder: ui.skipRange
        }
        PrimaryButton { model: ui.SkipToTurn; caption: texts.stepSkip }
    }
    Toggle { model: ui.animationToggle; caption: texts.stepSlide }
    OutlineButton { model: ui.DebugButtonChange; caption: texts.stepDebug }
    PlainButton { model: ui.Close; caption: texts.close }
}

import QtQuick
import "../controls"
import "../settings"

Page {
    title: texts.settings
    back: ui.Title

    SettingControls {
        settings: ui.settings

        OutlineButton { model: ui.openFeedback; caption: texts.feedbackTitle }
    }
}

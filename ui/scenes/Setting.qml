import QtQuick
import "../controls"
import "../settings"
import "../theme"

Page {
    title: texts.settings
    back: ui.Title

    SettingControls {
        settings: ui.settings

        OutlineButton { model: ui.openFeedback; caption: texts.feedbackTitle }
        OutlineButton { model: ui.OpenAccountDeletion; caption: texts.accountDelete; ink: Theme.warning }
    }
}

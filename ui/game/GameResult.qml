import QtQuick
import "../board"
import "../controls"

Item {
    component ReviewButton: PaperButton {
        model: ui.endDialog.kansouButton
        caption: texts.gameReview
    }

    ResultPanel {
        model: ui.endDialog

        ButtonRow {
            model: ui.endDialog.unsavedButtons

            PaperButton { model: ui.endDialog.kifuResultButton; caption: texts.gameSaveRecord }
            ReviewButton {}
        }
        ButtonRow {
            model: ui.endDialog.savedButtons

            ReviewButton {}
        }
        ButtonRow {
            PlainButton { model: ui.endDialog.Title; caption: texts.gameToTitle }
            PlainButton { model: ui.endDialog.SettingButton; caption: texts.gameToSetUp }
            PrimaryButton { model: ui.endDialog.RetryButton; caption: texts.gameAgain }
        }
    }
}

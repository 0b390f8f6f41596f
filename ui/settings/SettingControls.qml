import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

// All the settings, for the settings screen and the board screens' panel. What is put inside follows them.
ScrollArea {
    id: area

    property QtObject settings
    readonly property var languageNames: ["日本語", "English", "中文"]

    SettingSection {
        title: texts.settingLanguages
        SettingChoice { model: settings.toggleLocalizeArrayRow; caption: texts.settingInterface; captions: area.languageNames }
        SettingChoice { model: settings.komaToggleLocalizeArrayRow; caption: texts.settingLettering; captions: area.languageNames }
    }
    SettingSection {
        title: texts.settingSound
        Toggle { model: settings.soundKomaTg; caption: texts.settingEffects }
        Toggle { model: settings.soundBGMTg; caption: texts.settingMusic }
    }
    SettingSection {
        title: texts.settingBoard
        Toggle { model: settings.movesMarkTg; caption: texts.settingMarks }
        Item {
            Layout.fillWidth: true
            implicitHeight: markStyles.implicitHeight

            SettingChoice {
                id: markStyles
                anchors.fill: parent
                model: settings.goAbleMarkRow
                caption: texts.settingMarkStyle
                captions: [texts.settingMarkShade, texts.settingMarkDots]
            }
            Cover { model: settings.goAbleMarkCover; color: Qt.alpha(Theme.raised, 1 - Theme.disabledOpacity) }
        }
        SettingChoice {
            model: settings.moveSpeedTogglesRow
            caption: texts.settingSpeed
            captions: [texts.settingSpeedFast, texts.settingSpeedSlow]
        }
        Toggle { model: settings.outeLinePrintTg; caption: texts.settingCheckLines }
        Toggle { model: settings.situationGageTg; caption: texts.settingGauge }
    }
    SettingSection {
        title: texts.settingLevels
        SettingRow {
            caption: texts.settingHintLevel
            DropDown { model: settings.hintAILevelDd; title: parent.caption }
        }
        SettingRow {
            caption: texts.settingStudyLevel
            DropDown { model: settings.kentouAILevelDd; title: parent.caption }
        }
        SettingRow {
            caption: texts.settingCommentaryLevel
            DropDown { model: settings.kaisetsuAILevelDd; title: parent.caption }
        }
    }
    SettingSection {
        title: texts.settingDevice
        Toggle { model: settings.notSleepTg; caption: texts.settingStayAwake }
        Toggle { model: settings.noticeDivine; caption: texts.settingNoticeFortune }
        Toggle { model: settings.noticeReturn; caption: texts.settingNoticeReturn }
    }
}

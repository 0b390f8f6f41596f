/*
 * Connects the setting controls with the stored values in both directions. showStored() copies the
 * values into the controls, at construction and again after a language change, while each handler
 * writes its one value back and then passes the change on to whatever must react at once. The
 * sound manager, the sleep setting, the language and the listening board are told in this way; the
 * other values are only stored.
 */
#include "prompts/settings/setting_manager.h"

#include "shell/game_setting.h"
#include "shell/language.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "shell/shogi_singleton.h"
#include "shell/sound_manager.h"

namespace {

constexpr int languages = Language::names.size();

// The options are replaced first, so that the value is chosen among the new labels. A stored level
// outside 0 to CpuLevelMax - 1 selects nothing new and is not corrected in the store.
void showLevel(DropDown& list, int level) {
    list.options = ShogiSingleton::levelLabels();
    if (level >= 0 && level < ShogiSingleton::CpuLevelMax) list.value = level;
}

}  // namespace

// The two language choices are built here and not in the header because their number of toggles
// comes from `languages`, which is local to this file.
SettingManager::SettingManager(Bindable& owner)
    : Group(owner, "settings"),
      toggleLocalizeArray(*this, "toggleLocalizeArray", languages, LocalizeToggleChange),
      komaToggleLocalizeArray(*this, "komaToggleLocalizeArray", languages, KomaLocalizeToggleChange) {
    showStored();
    // The level labels are text, so the lists have to be filled again in the new language.
    Language::whenChanged(*this, [this] { showStored(); });
}

void SettingManager::showStored() {
    showLevel(hintAILevelDd, GameSetting::hintAILevel);
    showLevel(kentouAILevelDd, GameSetting::kentouAILevel);
    showLevel(kaisetsuAILevelDd, GameSetting::kaisetsuAILevel);
    soundKomaTg.on = GameSetting::soundKoma.get();
    soundBGMTg.on = GameSetting::soundBGM.get();
    movesMarkTg.on = GameSetting::movesMark.get();
    notSleepTg.on = GameSetting::notSleep.get();
    outeLinePrintTg.on = GameSetting::outeLinePrint.get();
    situationGageTg.on = GameSetting::situationGauge.get();
    // The cover lies over the choice of mark style while the marks are switched off;
    // MovesMarkChenge() keeps it in step afterwards.
    goAbleMarkCover.setVisible(!GameSetting::movesMark);
    goAbleMark.select(GameSetting::goAbleMark);
    moveSpeedToggles.select(GameSetting::moveSpeed);
    // The notices are kept as numbers, and any value but 1 shows as off.
    noticeDivine.on = SaveData::NoticeDivine == 1;
    noticeReturn.on = SaveData::NoticeReturn == 1;
    // Shows the language in force, NowLanguage, whereas the handler writes LanguageKey.
    toggleLocalizeArray.select(Language::NowLanguage);
    komaToggleLocalizeArray.select(Language::KomaLanguage);
}

void SettingManager::Title() {
    SceneChanger::SceneChangeStart(SceneName::Title);
}

void SettingManager::NormalTaikyoku() {
    SceneChanger::SceneChangeStart(SceneName::NormalTikyokuSetup);
}

void SettingManager::HintAILevelChenge(int level) {
    GameSetting::hintAILevel = level;
}

void SettingManager::KentouAILevelChenge(int level) {
    GameSetting::kentouAILevel = level;
}

void SettingManager::KaisetsuAILevelChenge(int level) {
    GameSetting::kaisetsuAILevel = level;
}

void SettingManager::SoundKomaChenge(bool on) {
    GameSetting::soundKoma = on;
    // Without a sound manager the choice is still stored, only nothing is switched now.
    if (SoundManager::instance) SoundManager::instance->SettingChengeSE(on);
}

void SettingManager::SoundBGMChenge(bool on) {
    GameSetting::soundBGM = on;
    if (SoundManager::instance) SoundManager::instance->SettingChengeBGM(on);
}

void SettingManager::MovesMarkChenge(bool on) {
    GameSetting::movesMark = on;
    goAbleMarkCover.setVisible(!on);
}

void SettingManager::NotSleepChenge(bool on) {
    GameSetting::notSleep = on;
    ShogiSingleton::SleepSetting(on);
}

void SettingManager::OutePrintLineChenge(bool on) const {
    GameSetting::outeLinePrint = on;
    // Raised after the value is stored, so that a listener reading GameSetting finds the new one.
    // The same order holds for the gauge below.
    onOuteLineChange();
}

void SettingManager::SituationGageChenge(bool on) const {
    GameSetting::situationGauge = on;
    onSituationGaugeChange();
}

void SettingManager::GoAbleMarkChenge(int style) {
    GameSetting::goAbleMark = style;
}

void SettingManager::MoveSpeedChenge(int speed) {
    GameSetting::moveSpeed = speed;
}

void SettingManager::NoticeDivineChange(bool on) {
    SaveData::NoticeDivine = on ? 1 : 0;
}

void SettingManager::NoticeReturnChange(bool on) {
    SaveData::NoticeReturn = on ? 1 : 0;
}

void SettingManager::LocalizeToggleChange(int language) {
    // SetLanguage() takes no argument, so the choice must be in LanguageKey before it is called.
    // KomaLocalizeToggleChange() follows the same order with its own key.
    Language::LanguageKey = language;
    Preferences::save();
    Language::SetLanguage();
}

void SettingManager::KomaLocalizeToggleChange(int language) {
    Language::KomaLanguageKey = language;
    Preferences::save();
    Language::SetKomaLanguage();
}

#pragma once

#include "runtime/ui/widgets.h"
#include "util/ui/toggle_choice.h"

/// The controls of the settings, for the settings screen and the board screens' panel.
/// Every change is stored and put into effect at once; showing the values stores nothing.
class SettingManager : public Group {
public:
    static constexpr int markStyles = 2;
    static constexpr int moveSpeeds = 2;

    explicit SettingManager(Bindable& owner);

    /// Makes every control show what is stored.
    void showStored();

    static void ReturnTitle() { Title(); }
    static void Title();
    static void NormalTaikyoku();
    /// Resigning is the business of the game's own screen.
    static void Touryou() {}

    /// For a board that is on screen: the check lines, or the gauge, have been switched.
    Event<> onOuteLineChange;
    Event<> onSituationGaugeChange;

private:
    static void HintAILevelChenge(int level);
    static void KentouAILevelChenge(int level);
    static void KaisetsuAILevelChenge(int level);
    static void SoundKomaChenge(bool on);
    static void SoundBGMChenge(bool on);
    void MovesMarkChenge(bool on);
    static void NotSleepChenge(bool on);
    void OutePrintLineChenge(bool on) const;
    void SituationGageChenge(bool on) const;
    static void GoAbleMarkChenge(int style);
    static void MoveSpeedChenge(int speed);
    static void NoticeDivineChange(bool on);
    static void NoticeReturnChange(bool on);
    static void LocalizeToggleChange(int language);
    static void KomaLocalizeToggleChange(int language);

    DropDown hintAILevelDd{*this, "hintAILevelDd", HintAILevelChenge};
    DropDown kentouAILevelDd{*this, "kentouAILevelDd", KentouAILevelChenge};
    DropDown kaisetsuAILevelDd{*this, "kaisetsuAILevelDd", KaisetsuAILevelChenge};
    Toggle soundKomaTg{*this, "soundKomaTg", SoundKomaChenge};
    Toggle soundBGMTg{*this, "soundBGMTg", SoundBGMChenge};
    Toggle movesMarkTg{*this, "movesMarkTg", [this](bool on) { MovesMarkChenge(on); }};
    Toggle notSleepTg{*this, "notSleepTg", NotSleepChenge};
    Toggle outeLinePrintTg{*this, "outeLinePrintTg", [this](bool on) { OutePrintLineChenge(on); }};
    Toggle situationGageTg{*this, "situationGageTg", [this](bool on) { SituationGageChenge(on); }};
    ToggleChoice goAbleMark{*this, "goAbleMark", markStyles, GoAbleMarkChenge};
    Panel goAbleMarkCover{*this, "goAbleMarkCover"};
    ToggleChoice moveSpeedToggles{*this, "moveSpeedToggles", moveSpeeds, MoveSpeedChenge};
    Toggle noticeDivine{*this, "noticeDivine", NoticeDivineChange};
    Toggle noticeReturn{*this, "noticeReturn", NoticeReturnChange};
    ToggleChoice toggleLocalizeArray;
    ToggleChoice komaToggleLocalizeArray;
};

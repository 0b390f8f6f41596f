#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/ui/dialog.h"
#include "server/ranking/input_name_dialog.h"
#include "server/ranking/ranking_counters.h"
#include "server/ranking/ranking_page.h"
#include "server/wire/own_storage.h"
#include "util/ui/dismiss_button.h"

class LocalizationVGUICustom;

/// The ranking screen, a panel over the whole scene. Opening it uploads the player's figures to both rankings and then
/// shows one list at a time; every change of tab or page asks the server anew.
class RankingManager : public Component, public RankingCounters {
public:
    using DayType = RankingPage::DayType;
    /// The kinds of time attack. Only the first has lists, so the screen offers no choice.
    enum class RankingType { CPUWinScore, Fish };

    RankingManager();

    void Open();
    void Close();
    bool isOpen() const { return screen.visible(); }

    void NextPageButton() { turnPage(+1); }
    void BackPageButton() { turnPage(-1); }
    void DogButton() { chooseType(RankingType::CPUWinScore); }
    void FishButton() { chooseType(RankingType::Fish); }
    void DailyButton() { chooseTab(DayType::Daily); }
    void WeekButton() { chooseTab(DayType::Week); }
    void TotalButton() { chooseTab(DayType::Total); }

    /// Each builds the current list again in the next frame. `Set` also serves as a request's callback.
    void RelodeListData() { generateFlg = true; }
    void GatListData() { RelodeListData(); }
    void Set(Quill::JsonOperation* = nullptr) { RelodeListData(); }

    void NameRegistration();
    void NameChangeWindowOpen();
    /// The name is stored once the time-attack ranking has accepted it.
    void NameSetButton();

protected:
    void onWake() override;
    void onUpdate() override;

private:
    enum Page : int { StageProgressPage, TimeAttackPage, pageCount };

    void startUp();
    void FinishNameSet();

    void chooseTab(DayType tab);
    void chooseType(RankingType type);
    void turnPage(int direction);
    void showTitle();
    void placePages();
    Routine MoveModeObjCol(float from);

    void GenerateItem(DayType tab);
    void clearLists();
    void requestStageList();
    void requestTimeAttackList();
    void showList(const Standings& standings, int ownValue);
    /// Says that a request failed, and why when the reason is known.
    void showFailure(const Wire::Failure& failure);
    void showNotice(const LocalizedText& text);

    /// Wraps a callback so that it is skipped once another list has been asked for, or the screen has gone.
    template <class Callback>
    auto forThisList(Callback callback);

    Dialog screen{*this, "ranking", "ranking/Ranking.qml", Layer::Sheet};
    DismissButton close{screen, "CloseRanking"};
    Label titleText{screen, "titleText"};
    Button nextPage{screen, "NextPageButton", [this] { NextPageButton(); }};
    Button backPage{screen, "BackPageButton", [this] { BackPageButton(); }};
    RankingPage stagePage, timeAttackPage;
    /// The page in view; between two whole numbers while they slide.
    Property<float> position{screen, "position"};
    /// Stands over the list until one has arrived, and says why when none will.
    Label nowLoadingText{screen, "nowLoadingText", hidden};
    Property<bool> waiting{nowLoadingText, "waiting"};

    Label userYourNameText{screen, "userYourNameText"};
    Label userYourNumberText{screen, "userYourNumberText"};
    Label userYourCountryText{screen, "userYourCountryText"};
    Label userScoreText{screen, "userScoreText"};
    Button rename{screen, "NameChangeWindowOpen", [this] { NameChangeWindowOpen(); }};

    Dialog registerNameDialog{screen, "registerNameDialog"};
    TextField registerInputField{registerNameDialog, "registerInputField", InputNameDialog::maxNameLength};
    Button registerName{registerNameDialog, "NameRegistration", [this] { NameRegistration(); }};
    DismissButton registerLater{registerNameDialog, "Cancel", [this] { Close(); }};

    Dialog renameDialog{screen, "renameDialog"};
    TextField inputField{renameDialog, "inputField", InputNameDialog::maxNameLength};
    Button setName{renameDialog, "NameSetButton", [this] { NameSetButton(); }};
    DismissButton keepName{renameDialog, "Cancel"};

    Dialog errorDialog{screen, "errorDialog"};
    Button reload{errorDialog, "RelodeListData", [this] { RelodeListData(); }};
    DismissButton giveUp{errorDialog};

    Weak<LocalizationVGUICustom> title;
    RoutineHandle slide;
    int page = StageProgressPage;
    DayType dayType = DayType::Total;
    RankingType rankingType = RankingType::CPUWinScore;
    bool generateFlg = false;
    /// Grows whenever the lists are cleared.
    int listSerial = 0;
};

/*
 * Binds the buttons and dialogs of the main menu to their handlers. The static handlers start a
 * scene change, hand over a problem, open the ranking or quit, and need nothing from the menu.
 * `StageSelectTutorial` needs the instance, because it may show `tutorialDialog` instead of
 * leaving. The back key and the server's notice also work through dialogs held here.
 */
#pragma once

#include <string>
#include <string_view>

#include "app/title/developer_menu.h"
#include "prompts/title/exit_dialog.h"
#include "runtime/component.h"
#include "shell/handover.h"
#include "shell/scene_changer.h"
#include "util/ui/dismiss_button.h"

/// The main menu, from which every mode is opened.
class TitleManager : public Component {
public:
    // `GeneratePassword` takes its index range from the size of this string, so characters can be
    // added or removed without changing that method.
    static constexpr std::string_view PASSWORD_CHARS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    /// Opens the stage list; the very first time it offers the tutorial instead.
    void StageSelectTutorial();
    // Both answers leave the menu: yes opens the tutorial problem, no opens the stage list. The
    // answer is sent to the server first.
    static void TutorialAnswer(bool answer);
    static void TutorialTumeshogi() { ProblemHandover::openTutorial(); }
    static void StageSelect() { SceneChanger::SceneChangeStart(SceneName::StageSelect); }

    // Initialises the random mode, then calls `RandomStageStart`. Calling that one directly skips
    // both the initialisation and the check for a running scene change.
    static void RandomModeButton();
    static void RandomStageStart() { ProblemHandover::openRandomStage(); }

    static void NormalTaikyoku() { SceneChanger::SceneChangeStart(SceneName::NormalTikyokuSetup); }
    static void ShidouTaikyoku() { SceneChanger::SceneChangeStart(SceneName::GuidanceTikyokuSetUp); }
    /// Skips the set-up. It has no button, as a fresh store has the computer on both sides.
    static void NormalGameStart();

    static void JosekiLearnSetUpButton() { SceneChanger::SceneChangeStart(SceneName::JosekiLearnSetUp); }
    static void KifuPlay() { SceneChanger::SceneChangeStart(SceneName::KifuplaySetUp); }
    static void Record() { SceneChanger::SceneChangeStart(SceneName::Record); }
    static void Setting() { SceneChanger::SceneChangeStart(SceneName::Setting); }
    static void Help();
    static void GameEscalpe();

    static std::string GeneratePassword(int length);

protected:
    void onStart() override;

private:
    // Does nothing when the world holds no `RankingManager`.
    static void OpenRanking();

    void onBackKey();
    /// Shows the first of the messages that the server holds for this player.
    void NGCountChack();

    Button stageList{*this, "StageSelectTutorial", [this] { StageSelectTutorial(); }};
    Button timeAttack{*this, "RandomModeButton", RandomModeButton};
    Button game{*this, "NormalTaikyoku", NormalTaikyoku};
    Button guidanceGame{*this, "ShidouTaikyoku", ShidouTaikyoku};
    Button lessons{*this, "JosekiLearnSetUpButton", JosekiLearnSetUpButton};
    Button replay{*this, "KifuPlay", KifuPlay};
    Button record{*this, "Record", Record};
    Button ranking{*this, "OpenRanking", OpenRanking};
    Button help{*this, "Help", Help};
    Button settings{*this, "Setting", Setting};

    // Must stay declared before its two buttons: they are built on it, and members are constructed
    // in the order of declaration.
    Dialog tutorialDialog{*this, "tutorialDialog"};
    Button acceptTutorial{tutorialDialog, "yes", [] { TutorialAnswer(true); }};
    Button declineTutorial{tutorialDialog, "no", [] { TutorialAnswer(false); }};

    Dialog ngUserReserveDialog{*this, "ngUserReserveDialog"};
    // Filled by `NGCountChack` before the dialog is shown. The dialog has to be declared above it,
    // as its owner.
    Label ngUserReserveText{ngUserReserveDialog, "ngUserReserveText"};
    DismissButton closeNotice{ngUserReserveDialog};

    ExitDialog GameEscapeDialog{*this, GameEscalpe};
    DeveloperMenu debugModeActiveObjes{*this};
};

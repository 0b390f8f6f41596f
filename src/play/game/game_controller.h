#pragma once

#include <optional>

#include "ads/board/board_ad_hooks.h"
#include "play/game/full_game_controller.h"
#include "prompts/rating/rate_prompts.h"
#include "runtime/run_modes.h"
#include "shell/handover.h"

/// A whole game against the computer, or between two persons. Its end goes to the game log and to the server.
class GameController : public FullGameController {
public:
    static inline bool& DataNotSend = GameHandover::DataNotSend;
    static inline bool& DebugMode = RunModes::debug;
    /// For developers: no pause before the computer's turns.
    static inline bool SkipMode = false;

    GameController();

    // Undo, which costs a ticket or a video. Neither is spent unless the undo starts.

    void MattaDialogJudge();
    void MattaHaveUse();

    // The end, and the ways out of it

    int GameEnd(int result, bool resignation, bool sennchite) override;
    void KansousenMode() const;
    static void Retry();
    void RetryButton() const;
    void SettingButton() const;

    /// Keeps a record that counts the game as lost, should the app not come back to it.
    void GamePauseSet() const;

    // For developers (developer_buttons.cpp)

    /// Hands side 1 to the computer, or back to a person.
    void DebugAILevelChangeButton();
    void DebugSpeedChangeButton();
    void DebugKifuSend() const;

protected:
    void onWake() override;
    void setUp() override;
    void onPause() override { GamePauseSet(); }
    void onResume() override;
    void onQuit() override { GamePauseSet(); }

private:
    void undoForVideo();
    void applySkipMode();

    void writeLog(const GameSummary& game) const;
    void offerRecord(const GameSummary& game);

    Weak<BoardAdHooks> ads;
    RatePrompts ratePrompts{*this};
    /// Set once the game has ended.
    std::optional<KifuData> kansouKifuData;

    Button resignButton{*this, "TouryouDialogOpen", [this] { TouryouDialogOpen(); }};
    Button undoButton{*this, "MattaDialogJudge", [this] { MattaDialogJudge(); }};
    Panel resultGuard{*this, "resultGuard", hidden};

    Button kansouButton{endDialog, "kansouButton", [this] { KansousenMode(); }};
    Button retryButton{endDialog, "RetryButton", [this] { RetryButton(); }};
    Button setUpButton{endDialog, "SettingButton", [this] { SettingButton(); }};
    Button titleButton{endDialog, "Title", Title};

    Label debugMyCPULevelText{debugParent, "debugMyCPULevelText"};
    Button debugWin{debugParent, "DebugWinButton", [this] { GameEnd(1 - sideToMove(), false, false); }};
    Button debugLose{debugParent, "DebugLoseButton", [this] { GameEnd(sideToMove(), false, false); }};
    Button debugLevel{debugParent, "DebugAILevelChangeButton", [this] { DebugAILevelChangeButton(); }};
    Button debugSpeed{debugParent, "DebugSpeedChangeButton", [this] { DebugSpeedChangeButton(); }};
    Button debugSend{debugParent, "DebugKifuSend", [this] { DebugKifuSend(); }};
    Button debugQuestion{debugParent, "DialogDebugButton",
                         [this] { ratePrompts.secondRateDialog.DialogDebugButton(); }};
};

#pragma once

#include <optional>
#include <vector>

#include "play/game/full_game_controller.h"
#include "play/replay/record_stepper.h"
#include "play/review/play_on_dialog.h"
#include "shell/handover.h"

/// Reviews a finished game, and lets the player play on from any of its positions. Until play starts, `stepper` moves
/// the pieces; from then on the screen runs a game of its own, of which neither the log nor the server hears.
class KansouGameController : public FullGameController, public ReviewHandover {
public:
    KansouGameController();

    // The review (kansou_game_controller.cpp)

    void KifuPlaySituationPrint();
    void SituationGraphPrint();
    /// To the game set-up, after an interstitial if one is due.
    void NormalTikyokuSetup() const;

    // Playing on (play_on.cpp)

    /// Starts play from the position shown. Ignored while a piece slides, and at the end of the record.
    void KansouRestart();
    /// Opens the review anew, at the move where play began.
    void ReturnKifuPlayMode() const;

    void SelectNode(PanelNode& p) override;
    void InsertKoma(PanelNode& insertK) override;
    void AI_Start() override;
    /// Takes back new moves only.
    void Matta() override;
    int GameEnd(int result, bool resignation, bool sennchite) override;
    int GetFullGameTurn() const override { return static_cast<int>(kifuPlayLog.size()) + newMoveCount(); }
    /// Once play goes on, the record's last move until a new one is played.
    Te lastMove() const override;

    RecordStepper stepper{*this};

protected:
    void setUp() override;
    void onUpdate() override;
    void PlayerTypeInitialize() override;
    void SituationWrite() override;
    void UserKifuCheckButton() override;
    void UserKifuSaveSuccess() override;

private:
    void showReviewedPosition();
    /// Side 0's evaluation after that many moves of the record.
    static int evaluationAfter(int turn);
    void CreateUserKifuData();

    int newMoveCount() const { return gameTurn() - (sengoOffsetMode ? 1 : 0); }
    bool mayUndo() const;

    /// The game handed over, if it keeps to the rules.
    static std::optional<KifuData> reviewable();

    /// A copy, which outlasts whatever is handed over next.
    const std::optional<KifuData> reviewed = reviewable();

    bool playMode = false;
    /// The moves of the record that had been shown when play began.
    std::vector<Te> kifuPlayLog;
    /// The last of them also opens `log`, so that its even moves are side 0's.
    bool sengoOffsetMode = false;

    Button leave{*this, "NormalTikyokuSetup", [this] { NormalTikyokuSetup(); }};
    SituationGraphDialog situationGraphDialog{*this};
    Button graph{*this, "SituationGraphDialogOpen", [this] { situationGraphDialog.show(); }};

    PlayOnDialog playOnDialog{*this, [this] { KansouRestart(); }};
    Button taikyokuStartButton{stepper, "taikyokuStartButton", [this] { playOnDialog.show(); }};
    Button userKifuSaveButton{stepper, "userKifuSaveButton", [this] { UserKifuCheckButton(); }, hidden};
    Panel userKifuSaveButtonFilter{userKifuSaveButton, "userKifuSaveButtonFilter", hidden};

    Panel restartContents{*this, "restartContents", hidden};
    Button returnButton{restartContents, "ReturnKifuPlayMode", [this] { ReturnKifuPlayMode(); }};
    Button resignButton{restartContents, "TouryouDialogOpen", [this] { TouryouDialogOpen(); }};
    Button undoButton{restartContents, "Matta", [this] { Matta(); }};
    Button returnAfterEnd{endDialog, "ReturnKifuPlayMode", [this] { ReturnKifuPlayMode(); }};
    Animator startEffect{*this, "startEffect"};
};

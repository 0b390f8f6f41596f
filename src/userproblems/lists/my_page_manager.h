/*
 * Declares the widgets of the page together with the state behind them. One request fetches the
 * problems into `userProblemList`, and the rows are built from that list, so turning a page needs
 * no server. A tap on a row fills `nowSelectProblem`, and editing, playing and deleting work on
 * that copy. Dialogs and panels are declared before the widgets built on them, since members are
 * constructed in order of declaration.
 */
#pragma once

#include "server/ranking/input_name_dialog.h"
#include "userproblems/lists/poster_summary.h"
#include "userproblems/lists/problem_screen.h"
#include "userproblems/lists/rows/my_post_item.h"

/// The player's own page: their name and figures, and all their problems and drafts, a page at a time.
class MyPageManager : public ProblemScreen {
public:
    MyPageManager();

    void NextProblem();
    /// Makes `data` what the next three work on, and asks which of them it is to be.
    void ItemSelectProblem(const QB::UserProblemDto& data);
    void EditScane() const;
    void GamePlayScane() const;
    void ProblemDelete();

    void ChangeUserName();
    /// Shows the hidden posters and comments again.
    void UnlockNGList();

protected:
    void onStart() override;

private:
    void showPosts(const QB::UserProblemJson& reply);
    void buildPage();
    void askToDelete();
    void writeName();
    void countOwnComment();

    /// Newest first.
    Problems userProblemList;
    // Counts from 0 and only moves forward, through `NextProblem`.
    int nowPage = 0;
    // Empty until a row is tapped and again after a deletion, so its users check it first.
    std::optional<QB::UserProblemDto> nowSelectProblem;

    PosterSummary summary{*this};
    Label challengeCountText{*this, "challengeCountText"};
    Panel goodAddObj{*this, "goodAddObj", hidden};
    Label goodAddText{goodAddObj, "goodAddText"};
    TextField userNameInput{*this, "userNameInput", InputNameDialog::maxNameLength};
    Button rename{*this, "ChangeUserName", [this] { ChangeUserName(); }};
    Overlay loding_name{*this, "loding_name", "editor/Sending.qml", Layer::Dialog};

    // The rows are given this dialog. Being declared before their list, it is destroyed after
    // them.
    CommentManager commentDialog{*this};
    FetchedList<MyPostItem> postItemList;
    Button nextButton{*this, "NextProblem", [this] { NextProblem(); }, hidden};

    Dialog selectDialog{*this, "selectDialog"};
    Label selectedTitle{selectDialog, "selectedTitle"};
    Button play{selectDialog, "GamePlayScane", [this] { GamePlayScane(); }};
    Panel problemCover{selectDialog, "problemCover"};
    Button edit{selectDialog, "EditScane", [this] { EditScane(); }};
    Button askDelete{selectDialog, "AskDelete", [this] { askToDelete(); }};
    DismissButton closeSelection{selectDialog};

    Dialog deleteDialog{*this, "deleteDialog"};
    Label deleteTitle{deleteDialog, "deleteTitle"};
    Button confirmDelete{deleteDialog, "ProblemDelete", [this] { ProblemDelete(); }};
    DismissButton keep{deleteDialog};

    // The callback names a dialog declared below, which is fine because it runs on a press, when
    // the whole page has been constructed.
    Button askUnlock{*this, "AskUnlock", [this] { unlockDialog.show(); }};
    Dialog unlockDialog{*this, "unlockDialog"};
    Button confirmUnlock{unlockDialog, "UnlockNGList", [this] { UnlockNGList(); }};
    DismissButton keepHidden{unlockDialog};
};

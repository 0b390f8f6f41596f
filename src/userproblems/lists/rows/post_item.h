#pragma once

#include "userproblems/moderation/report_dialogs.h"

/// A posted problem as a row of any list. `ui/posted/ProblemRow.qml` draws it, and those that derive from it.
class PostItem : public Panel {
public:
    /// `push` answers a tap on the row.
    PostItem(Bindable& owner, QB::UserProblemDto problem, Action push);

    // Each shows one more button beside the row.
    void offerEdit(Action edit) { offer(editButton, std::move(edit)); }
    void offerPosterPage(Action open) { offer(posterButton, std::move(open)); }
    /// Not on the player's own problems.
    void offerReport(NgUserDialog& ngUserDialog);

    QB::UserProblemDto data;

protected:
    Button pushButton;
    Label comment_count{*this, "comment_count"};

private:
    static void offer(Button& button, Action action);

    Label user{*this, "user"};
    Label title{*this, "title"};
    Label tesuu{*this, "tesuu"};
    Label comment{*this, "comment"};
    Label play{*this, "play"};
    Label good{*this, "good"};
    Property<std::vector<std::string>> tagsText{*this, "tagsText"};
    /// A `PlayState`, which picks the row's mark.
    Property<int> playState{*this, "playState"};
    Property<bool> draft{*this, "draft"};
    Button editButton{*this, "EditButton", {}, hidden};
    Button posterButton{*this, "OtherPush", {}, hidden};
    Button reportButton{*this, "NGUserDialogOpen", {}, hidden};
};

using OtherPostItem = PostItem;

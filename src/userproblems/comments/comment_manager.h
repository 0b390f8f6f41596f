#pragma once

#include "userproblems/fetched_list.h"
#include "userproblems/moderation/report_dialogs.h"

class CommentItem : public Panel {
public:
    CommentItem(Bindable& owner, const QB::UserProblemCommentDto& data, NGCommentDialog& ngCommentDialog);

private:
    Label commentText{*this, "commentText"};
    Label timeText{*this, "timeText"};
    Button report;
};

/// The comments on `SolvingHandover::selectUserProblem`, newest first, and the field for a new one. It brings its own
/// view, and loads whenever it is shown. A reply lists at most `rowsPerReply`; when it holds more, the list says so.
class CommentManager : public Dialog {
public:
    /// In UTF-16 units.
    static constexpr int commentLengthMax = 200;

    explicit CommentManager(Bindable& owner);

    void GetCommentList();
    /// Sends the field's text. The panel stays open as it was: the list is not reloaded, nor the field emptied.
    void Send();
    /// Covers the send button while the text is empty or not allowed.
    void OutCharChack();

    /// The number of comments listed, unless there are none.
    Event<int> onListed;
    /// The server has taken the player's comment.
    Event<> onSent;

private:
    void open();
    void build(const QB::UserProblemCommentJson& reply);

    FetchedList<CommentItem, QB::UserProblemCommentJson> commentItemList;
    NGCommentDialog ngCommentDialog{*this, [this] { GetCommentList(); }};
    Panel form{*this, "form"};
    TextField inputComment{form, "inputComment", commentLengthMax};
    Button send{form, "Send", [this] { Send(); }};
    Panel buttonCover{form, "buttonCover"};
    Panel banNotice{*this, "banNotice", hidden};
    /// Says that there are older comments than those listed.
    Panel moreComments{*this, "moreComments", hidden};
    DismissButton close{*this};
};

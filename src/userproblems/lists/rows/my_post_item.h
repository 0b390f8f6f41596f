#pragma once

#include "userproblems/comments/comment_manager.h"
#include "userproblems/lists/rows/post_item.h"

/// A row of the player's own page, which leads to its comments and stands out while some are unread.
class MyPostItem : public PostItem {
public:
    MyPostItem(Bindable& owner, QB::UserProblemDto problem, Action select, CommentManager& comments);

    /// Opens the comments, which counts as reading them.
    void CommentButton();
    /// The player has added a comment of their own, which is not news to them.
    void countOwnComment();

private:
    void markRead();
    void ChangeCommentColor();

    CommentManager& commentDialog;
    Button commentButton{*this, "commentButton", [this] { CommentButton(); }};
    Panel underLine{*this, "underLine"};
};

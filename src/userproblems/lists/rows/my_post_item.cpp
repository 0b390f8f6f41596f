/*
 * Tracks unread comments by comparing the problem's comment count with the count saved when they
 * were last read. Opening the comments or adding one brings the saved count up to date and then
 * redraws the underline.
 */
#include "userproblems/lists/rows/my_post_item.h"

#include "shell/save_data.h"
#include "userproblems/handover.h"

MyPostItem::MyPostItem(Bindable& owner, QB::UserProblemDto problem, Action select, CommentManager& comments)
    : PostItem(owner, std::move(problem), std::move(select)), commentDialog(comments) {
    commentButton.setVisible(data.comment_count > 0);
    ChangeCommentColor();
}

void MyPostItem::CommentButton() {
    SolvingHandover::selectUserProblem = data;
    commentDialog.show();
    markRead();
}

void MyPostItem::countOwnComment() {
    // The count goes up before markRead saves it. With 5 comments read, the sixth is saved as 6
    // and the row stays unmarked.
    comment_count.text = std::to_string(++data.comment_count);
    markRead();
}

void MyPostItem::markRead() {
    // The saved count only ever rises here: with 7 saved and 5 on the record, 7 stays.
    if (SaveData::MyPageCommentLoad(data.id) < data.comment_count) {
        SaveData::MyPageCommentRecord(data.id, data.comment_count);
    }
    ChangeCommentColor();
}

void MyPostItem::ChangeCommentColor() {
    underLine.setVisible(SaveData::MyPageCommentLoad(data.id) < data.comment_count);
}

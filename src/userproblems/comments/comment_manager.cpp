/*
 * Shows the comments on the selected problem and sends the player's own. Each showing resets the
 * form and starts a load, whose reply `build` turns into rows. Typing runs separately through
 * `OutCharChack`, which opens or covers the send button.
 */
#include "userproblems/comments/comment_manager.h"

#include "platform/utility.h"
#include "server/userproblems/ban_flags.h"
#include "shell/save_data.h"
#include "userproblems/comments/comment_text.h"
#include "userproblems/handover.h"
#include "util/text_chacker.h"

namespace {

void requestComments(QB::Json::Success<QB::UserProblemCommentJson> success, Action failure) {
    QB::UserProblemCommentManager::GetUserProblemListRemoveNGComment(
        SolvingHandover::selectUserProblem.id, SaveData::NGCommentListString(), std::move(success), std::move(failure));
}

}  // namespace

CommentItem::CommentItem(Bindable& owner, const QB::UserProblemCommentDto& data, NGCommentDialog& ngCommentDialog)
    : Panel(owner, "CommentItem"),
      report(*this, "NGCommentDialogOpen", [data, &ngCommentDialog] { ngCommentDialog.OpenDialog(data); }) {
    commentText.text = CommentText::withoutLineFeeds(data.comment);
    timeText.text = CommentText::shortTime(data.insert_datetime);
}

CommentManager::CommentManager(Bindable& owner)
    : Dialog(owner, "commentDialog", "posted/Comments.qml", Layer::Sheet),
      commentItemList(*this, "commentItemList", requestComments, [this](const auto& reply) { build(reply); }) {
    onShown += [this] { open(); };
    // Runs on every change of the text, so the button's state follows the field.
    inputComment.onChange += [this](const std::string&) { OutCharChack(); };
}

void CommentManager::open() {
    form.setVisible(!BanFlags::IsNG);
    banNotice.setVisible(BanFlags::IsNG);
    inputComment.text = "";
    OutCharChack();
    GetCommentList();
}

void CommentManager::GetCommentList() {
    // Hidden until the reply is in, because the number of comments is not known before that.
    moreComments.setVisible(false);
    commentItemList.load();
}

void CommentManager::build(const QB::UserProblemCommentJson& reply) {
    const auto& comments = reply.userProblemCommentList;
    // Walks the reply from its end, so its last comment becomes the first row. When the rows run
    // out, it is the front of the reply that stays unlisted.
    for (auto comment = comments.rbegin(); comment != comments.rend() && commentItemList.size() < rowsPerReply;
         ++comment) {
        commentItemList.add(*comment, ngCommentDialog);
    }
    moreComments.setVisible(std::ssize(comments) > rowsPerReply);
    if (!commentItemList.empty()) onListed(commentItemList.size());
}

void CommentManager::OutCharChack() {
    send.enabled = !inputComment.text->empty() && TextChacker::Chack(inputComment.text.get());
    // Must follow the line that sets `send.enabled`, since the cover is its exact opposite.
    buttonCover.setVisible(!send.enabled);
}

void CommentManager::Send() {
    // Copied now, because another problem may be selected by the time the server answers.
    const int problem = SolvingHandover::selectUserProblem.id;
    const auto announce = guarded([this] { onSent(); });
    QB::UserProblemCommentManager::InsertUserProblemCommentList(
        Utility::GenerateId(), problem, inputComment.text.get(), [problem, announce](const auto&) {
            // Needs just the copied id and nothing of this panel; the panel's own event goes
            // through `announce`.
            QB::UserProblemManager::UpDateUserProblemAddComment(problem);
            announce();
        });
}

/*
 * Packs board data, te and the form's texts into one record and sends it through one of four
 * server calls, chosen by post or draft and by whether a problem is being edited. Both paths stop
 * at once without a user id. A post shows sendingObj until the reply, while a draft goes without;
 * either reply ends in a dialog.
 */
#include "userproblems/editor/posting/problem_sender.h"

#include "platform/utility.h"
#include "runtime/log.h"
#include "server/ranking/ranking_counters.h"
#include "userproblems/handover.h"

namespace {

using QB::UserProblemManager;

constexpr const char* draftTitle = "中断中";

// Takes the form's stored edit strings, not its input fields, so text that the form's handlers
// have not yet copied is not sent.
QB::UserProblemPost recordOf(const std::string& boardData, int te, const PostForm& form) {
    return {.generate_id = Utility::GenerateId(),
            .user_name = RankingCounters::RankingUserName.get(),
            .board_data = boardData,
            .te = te,
            .title = form.editTitle,
            .user_comment = form.editComment,
            .tag = form.editTag};
}

}  // namespace

ProblemSender::ProblemSender(Bindable& owner, const Action& leave)
    : editCompreteDialog(owner, "editCompreteDialog", "editor/ProblemPosted.qml"),
      sendingObj(owner, "sendingObj", "editor/Sending.qml", Layer::Dialog),
      leaveAfterPost(editCompreteDialog, "EditHub", leave),
      saveCompreteDialog(owner, "saveCompreteDialog", "editor/DraftSaved.qml"),
      leaveAfterSave(saveCompreteDialog, "EditHub", leave),
      postFailureDialog(owner, "postFailureDialog") {}

void ProblemSender::EditDataSend(const std::string& boardData, int te, const PostForm& form) {
    editCompreteDialog.hide();
    // Checked before sendingObj appears, since without a request no reply would come to hide it.
    if (!registered()) return;
    sendingObj.show();
    sharebutton.te = te;

    const QB::UserProblemPost post = recordOf(boardData, te, form);
    const auto success = guarded([this](const QB::UserProblemJson&) { finishPosting(editCompreteDialog); });
    const auto failure = guarded([this](const Wire::Failure& failure) {
        postFailureDialog.describeFailure(failure);
        finishPosting(postFailureDialog);
    });
    if (auto& edited = EditorHandover::selectUserProblem) {
        // The name edited is a reference, so the count goes up in the shared hand-over and the
        // update call gets the raised value.
        ++edited->update_count;
        UserProblemManager::UpDateUserProblemList(*edited, post, success, failure);
    } else {
        UserProblemManager::InsertUserProblemList(post, success, failure);
    }
}

void ProblemSender::BreakDataSend(const std::string& boardData, int te, const PostForm& form) {
    if (!registered()) return;

    constexpr int active = QB::UserProblemDto::unfinished;
    QB::UserProblemPost draft = recordOf(boardData, te, form);
    // Replaces the form's title, which a draft need not have; comment and tag go along as they
    // are.
    draft.title = draftTitle;
    const auto success = guarded([this](const QB::UserProblemJson&) { saveCompreteDialog.show(); });
    const auto failure = guarded([this](const Wire::Failure& failure) {
        postFailureDialog.describeFailure(failure);
        postFailureDialog.show();
    });
    if (auto& edited = EditorHandover::selectUserProblem) {
        ++edited->update_count;
        UserProblemManager::UpDateUserProblemListActive(*edited, active, draft, success, failure);
    } else {
        UserProblemManager::InsertUserProblemListActive(active, draft, success, failure);
    }
}

bool ProblemSender::registered() {
    if (!Utility::GenerateId().empty()) return true;
    Debug::Log("GenerateIdがありません");
    postFailureDialog.describeFailure({});
    postFailureDialog.show();
    return false;
}

// Success and failure of a post both come through here, so the overlay is hidden before either
// outcome shows.
void ProblemSender::finishPosting(Dialog& outcome) {
    sendingObj.hide();
    outcome.show();
}

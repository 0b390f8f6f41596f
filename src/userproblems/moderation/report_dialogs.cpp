/*
 * Puts a poster or a single comment on the player's hidden list and reports it. OpenDialog has to
 * come first, since it copies the record that the confirm button later works on. Confirming closes
 * the dialog, adds the entry, sends the report and hands reload_ to saveThenConfirm.
 */
#include "userproblems/moderation/report_dialogs.h"

#include "runtime/log.h"
#include "server/userproblems/moderation_services.h"
#include "shell/save_data.h"
#include "shell/save_then_confirm.h"

NgUserDialog::NgUserDialog(Bindable& owner, Action reload)
    : Dialog(owner, "ngUserDialog", "posted/ReportPoster.qml"), reload_(std::move(reload)) {}

void NgUserDialog::OpenDialog(const QB::UserProblemDto& problem) {
    // A copy, so the dialog does not depend on the row that opened it.
    data = problem;
    ngUserName.text = data.user_name;
    show();
}

void NgUserDialog::NGUserLocalRegister() {
    hide();
    // A poster already on the list ends it here: no second entry, no report and no reload.
    if (SaveData::NGUserListMatchChack(data.generate_id)) return;
    SaveData::NGUserListAdd(data.generate_id);
    Debug::Log("NGユーザーに " + data.generate_id + " を登録");
    // No callback is passed, so the local entry stands without waiting for the server's answer.
    QB::UserProblemNGUserHistory::InsertUserProblemNGUserHistory(data.generate_id, data.user_name, data.id);
    saveThenConfirm(reload_);
}

NGCommentDialog::NGCommentDialog(Bindable& owner, Action reload)
    : Dialog(owner, "ngCommentDialog", "posted/ReportComment.qml"), reload_(std::move(reload)) {}

void NGCommentDialog::OpenDialog(const QB::UserProblemCommentDto& comment) {
    data = comment;
    ngComment.text = data.comment;
    show();
}

void NGCommentDialog::NGCommentLocalRegister() {
    hide();
    // Goes by the comment's id, so other comments by the same writer stay visible.
    if (SaveData::NGCommentListMatchChack(data.id)) return;
    SaveData::NGCommentListAdd(data.id);
    Debug::Log("NGコメントIDに " + std::to_string(data.id) + " を登録");
    QB::UserProblemNGCommentHistory::InsertUserProblemNGCommentHistory(data.id, data.comment);
    saveThenConfirm(reload_);
}

#pragma once

#include <string>

#include "prompts/sharing/share_button.h"
#include "runtime/ui/dialog.h"
#include "server/userproblems/user_problem_manager.h"
#include "userproblems/editor/editor_notice.h"
#include "userproblems/editor/posting/post_form.h"

/// Sends a composed problem to the server, for everyone or as a draft, and tells the player how that went. It updates
/// `EditorHandover::selectUserProblem` when there is one, and makes a new record otherwise.
class ProblemSender : public Trackable {
public:
    /// `leave` is the way on from the dialogs that report success.
    ProblemSender(Bindable& owner, const Action& leave);

    void EditDataSend(const std::string& boardData, int te, const PostForm& form);
    /// Needs neither a mate check nor a complete form.
    void BreakDataSend(const std::string& boardData, int te, const PostForm& form);

    Dialog editCompreteDialog;

private:
    /// Reports the failure when the player has no user id yet.
    bool registered();
    void finishPosting(Dialog& outcome);

    Overlay sendingObj;
    ShareButton sharebutton{editCompreteDialog};
    DismissButton leaveAfterPost;

    Dialog saveCompreteDialog;
    Button leaveAfterSave;
    DismissButton keepEditing{saveCompreteDialog};

    EditorNotice postFailureDialog;
};

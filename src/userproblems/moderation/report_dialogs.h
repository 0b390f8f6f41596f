#pragma once

#include "server/userproblems/user_problem_comment_manager.h"
#include "server/userproblems/user_problem_manager.h"
#include "util/ui/dismiss_button.h"

// Each asks before it puts someone or something on the player's own hidden list and reports it to the server. What is
// on the list already is not reported again. `reload` fetches the screen's rows without it.

class NgUserDialog : public Dialog {
public:
    NgUserDialog(Bindable& owner, Action reload);

    void OpenDialog(const QB::UserProblemDto& problem);
    void NGUserLocalRegister();

private:
    Action reload_;
    QB::UserProblemDto data;
    Label ngUserName{*this, "ngUserName"};
    Button confirm{*this, "NGUserLocalRegister", [this] { NGUserLocalRegister(); }};
    DismissButton close{*this};
};

class NGCommentDialog : public Dialog {
public:
    NGCommentDialog(Bindable& owner, Action reload);

    void OpenDialog(const QB::UserProblemCommentDto& comment);
    void NGCommentLocalRegister();

private:
    Action reload_;
    QB::UserProblemCommentDto data;
    Label ngComment{*this, "ngComment"};
    Button confirm{*this, "NGCommentLocalRegister", [this] { NGCommentLocalRegister(); }};
    DismissButton close{*this};
};

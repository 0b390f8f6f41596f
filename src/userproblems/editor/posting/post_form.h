#pragma once

#include <array>
#include <string>

#include "runtime/ui/dialog.h"
#include "server/userproblems/user_problem_manager.h"
#include "userproblems/tags/default_list.h"
#include "util/ui/dismiss_button.h"

/// The form in which a composed problem gets its title, comment and tags. It can be sent once all four of its
/// conditions are met.
class PostForm : public Dialog {
public:
    enum Condition { checked, titled, commented, tagged, conditionCount };

    static constexpr int titleLengthMax = 30;
    static constexpr int commentLengthMax = 140;

    PostForm(Bindable& owner, Action send);

    /// Takes over the texts of a problem that was posted before.
    void fillFrom(const QB::UserProblemDto& problem);
    void setCondition(Condition condition, bool met);

    void EditPostOpenButton() { show(); }
    void EditTitleButton();
    void EditCommentButton();
    /// Adds the tag entry to the chosen tags. One too many drops them all, to be chosen again.
    void EditTagButton();

    std::string editTitle;
    std::string editComment;
    std::string editTag;

private:
    using Conditions = std::array<bool, conditionCount>;

    void editToggleChack();
    void showTags();

    Property<Conditions> postToggles{*this, "postToggles"};
    TextField titleInput{*this, "postTitle", titleLengthMax};
    TextField commentInput{*this, "postComment", commentLengthMax};
    TextField tagInput{*this, "postTag", TextAdd::tagLengthMax};

    Property<std::string> postTagText{*this, "postTagText"};
    Label postTagTextShow{*this, "postTagTextShow"};
    Panel tooManyTags{*this, "tooManyTags", hidden};
    DefaultList tagChooser;

    Button addTag{*this, "EditTagButton", [this] { EditTagButton(); }};
    Button chooseTags{*this, "chooseTags", [this] { tagChooser.show(); }};
    Button post;
    DismissButton close{*this};
};

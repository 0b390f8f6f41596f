/*
 * Keeps the form's texts and decides when it may be sent. Each input handler copies its field into
 * the matching edit string and reports one condition; setCondition stores it and re-evaluates the
 * send button. The checked condition has no field here and has to come from a caller of
 * setCondition.
 */
#include "userproblems/editor/posting/post_form.h"

#include <algorithm>

#include "runtime/log.h"
#include "shell/language.h"
#include "userproblems/tags/tag_text.h"
#include "util/text_chacker.h"

namespace {

constexpr LocalizedText tagHint{"タグ(3単語以内)", "Tag (3 words or less)", "标签（3个字以内）"};
constexpr LocalizedText postButtonText{"更新する", "Update", "更新"};

}  // namespace

PostForm::PostForm(Bindable& owner, Action send)
    : Dialog(owner, "userPostDialog", "editor/PostForm.qml"),
      tagChooser(owner, "tagChooser", postTagText),
      post(*this, "EditDataSendButton", std::move(send)) {
    titleInput.onChange += [this](const std::string&) { EditTitleButton(); };
    commentInput.onChange += [this](const std::string&) { EditCommentButton(); };
    tagInput.onEndEdit += [this](const std::string& entry) {
        if (!entry.empty()) EditTagButton();
    };
    tagChooser.onHidden += [this] { EditTagButton(); };
    // The localized texts are read at each showing, so they follow a change of language.
    onShown += [this] {
        post.text = postButtonText.str();
        showTags();
        editToggleChack();
    };
}

void PostForm::fillFrom(const QB::UserProblemDto& problem) {
    titleInput.text = problem.title;
    commentInput.text = problem.user_comment;
    postTagText = problem.tag;
    // Run by hand so that the edit strings and conditions match the texts just filled in.
    EditTitleButton();
    EditCommentButton();
    EditTagButton();
}

void PostForm::setCondition(Condition condition, bool met) {
    Conditions conditions = postToggles;
    conditions[condition] = met;
    postToggles = conditions;
    editToggleChack();
}

void PostForm::EditTitleButton() {
    editTitle = titleInput.text;
    setCondition(titled, TextChacker::Chack(editTitle));
}

void PostForm::EditCommentButton() {
    editComment = commentInput.text;
    setCondition(commented, !editComment.empty());
}

void PostForm::EditTagButton() {
    std::vector<std::string> tags = TagText::split(postTagText.get());
    // Typed tags must pass the text check; those already chosen are kept unfiltered and come
    // first.
    std::ranges::copy_if(TagText::split(tagInput.text.get()), std::back_inserter(tags), TextChacker::Chack);
    tagInput.text = "";

    const bool tooMany = std::ssize(tags) > DefaultList::TagMax;
    tooManyTags.setVisible(tooMany);
    if (tooMany) {
        Debug::Log("多すぎ");
        postTagText = "";
    } else {
        postTagText = editTag = TagText::join(tags);
        showTags();
    }
    // Since the merged text has just been emptied when there were too many tags, that case
    // disables sending as well.
    setCondition(tagged, !postTagText->empty());
}

void PostForm::editToggleChack() {
    post.enabled = std::ranges::count(postToggles.get(), false) == 0;
}

void PostForm::showTags() {
    postTagTextShow.text = editTag.empty() ? tagHint.str() : editTag;
}

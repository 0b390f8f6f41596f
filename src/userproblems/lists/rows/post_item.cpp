/*
 * Fills a row's labels from its problem once, at construction, and offers extra buttons on
 * request. Those buttons start hidden and without an action, so a list that offers nothing shows
 * none of them.
 */
#include "userproblems/lists/rows/post_item.h"

#include "platform/utility.h"
#include "play/board/board_texts.h"
#include "shell/save_data.h"
#include "userproblems/tags/default_list.h"
#include "userproblems/tags/tag_text.h"

PostItem::PostItem(Bindable& owner, QB::UserProblemDto problem, Action push)
    : Panel(owner, "PostItem"), data(std::move(problem)), pushButton(*this, "Push", std::move(push)) {
    // The parameter has been moved from by now, so everything below reads the member data.
    user.text = data.user_name;
    title.text = data.title;
    tesuu.text = std::to_string(data.te) + BoardTexts::tedumeString.str();
    comment.text = data.user_comment;
    play.text = std::to_string(data.play_count);
    good.text = std::to_string(data.good_count);
    comment_count.text = std::to_string(data.comment_count);
    playState = SaveData::UserProblemStateSaveLoad(data.id);
    draft = data.active == QB::UserProblemDto::unfinished;
    // A draft may still have a length of 0, so its length is not shown.
    tesuu.setVisible(!draft);

    std::vector<std::string> tags = TagText::split(data.tag);
    // Tags beyond the limit are cut from the end; the first ones stay in order.
    if (std::ssize(tags) > DefaultList::TagMax) tags.resize(DefaultList::TagMax);
    tagsText = std::move(tags);
}

// The player's own problem is recognised by its generate_id, and its button stays hidden. The
// action keeps a reference to the dialog, so the dialog must outlive the row.
void PostItem::offerReport(NgUserDialog& ngUserDialog) {
    if (data.generate_id == Utility::GenerateId()) return;
    offer(reportButton, [this, &ngUserDialog] { ngUserDialog.OpenDialog(data); });
}

void PostItem::offer(Button& button, Action action) {
    button.onClick += std::move(action);
    button.show();
}

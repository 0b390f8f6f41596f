/*
 * Lets a row preview its comments one after another while it is in sight. The numbers still to be
 * shown come from GetCommentLooked, and CommentLooked records or takes back each one in the set
 * shared with the page.
 */
#include "userproblems/lists/rows/user_problem_item.h"

#include <algorithm>

#include "userproblems/comments/comment_text.h"
#include "userproblems/fetched_list.h"

void AnimComment::SetInfo(const std::string& text) {
    constexpr float floatSeconds = 2.5f;
    comment.text = CommentText::preview(text);
    show();
    // The bubble only hides when the animation ends, so the same one serves the next comment.
    play("float", floatSeconds, [this] { DestroySelf(); });
}

void UserProblemItem::receive(std::string_view event, const nlohmann::json& value) {
    // Comparing the JSON value with true cannot throw: anything but a true boolean counts as out
    // of sight.
    if (event == "inSight") inSight = value == true;
}

int UserProblemItem::previewCount() const {
    // The count is the server's word, but a bubble can show only the comments that a list shows.
    return std::min(data.comment_count, rowsPerReply);
}

// With four comments to preview and 0 and 2 already in the set, this gives 1 and 3.
std::vector<int> UserProblemItem::GetCommentLooked() const {
    std::vector<int> unshown;
    for (int num = 0; num < previewCount(); ++num) {
        if (!commentLooked->contains(num)) unshown.push_back(num);
    }
    return unshown;
}

void UserProblemItem::CommentLooked(int num, bool value) {
    if (!value) {
        commentLooked->erase(num);
    } else if (num < previewCount()) {
        // Numbers past the limit are kept out because awaitsPreview compares the size of the set
        // with that limit. With three comments, a set of 0, 1 and 7 would look complete although 2
        // was never shown.
        commentLooked->insert(num);
    }
}

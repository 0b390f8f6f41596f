/*
 * Runs a loop that picks a random row awaiting a preview, requests its comments and pauses for a
 * random time. At most one request is under way: a round that finds the last one unfinished sends
 * nothing. The row is picked afresh after each wait and not used across one, since the list may
 * have been rebuilt meanwhile.
 */
#include "userproblems/lists/comment_bubbles.h"

#include "runtime/random.h"

namespace {

/// The pause between two bubbles, in seconds.
constexpr float shortestPause = 0.1f;
constexpr float commentTimeSpan = 3;

template <class T>
T anyOf(const std::vector<T>& choices) {
    // `choices` must not be empty, as there would be no element to return.
    return choices[Random::range(0, static_cast<int>(choices.size()))];
}

UserProblemItem* pickRow(const List<UserProblemItem>& rows) {
    std::vector<UserProblemItem*> candidates;
    for (const auto& row : rows) {
        if (row->awaitsPreview()) candidates.push_back(row.get());
    }
    return candidates.empty() ? nullptr : anyOf(candidates);
}

QB::Json::JsonRequest previewComment(UserProblemItem& row) {
    const auto show = [&row, num = anyOf(row.GetCommentLooked())](const QB::UserProblemCommentJson& reply) {
        const auto& comments = reply.userProblemCommentList;
        if (comments.empty()) return;
        // The number counts back from the end of the reply: of three comments, 0 is the last and 2
        // the first, while 3 gives an empty text.
        row.animComment.SetInfo(num < std::ssize(comments) ? comments.rbegin()[num].comment : "");
        row.CommentLooked(num, true);
    };
    return QB::UserProblemCommentManager::GetUserProblemCommentListMatchProblemID(row.data.id, row.guarded(show));
}

}  // namespace

Routine floatComments(const List<UserProblemItem>* rows) {
    std::optional<QB::Json::JsonRequest> comment_connetion;
    for (;;) {
        UserProblemItem* row = pickRow(*rows);
        if (!row) {
            // Without this wait, a list with no candidates would keep the loop from ever yielding.
            co_await nextFrame();
            continue;
        }
        if (!comment_connetion || comment_connetion->IsComplete()) comment_connetion = previewComment(*row);
        co_await seconds(std::lerp(shortestPause, commentTimeSpan, Random::unit()));
    }
}

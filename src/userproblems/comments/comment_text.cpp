/*
 * Prepares a comment's text and time for display by plain string work. A time that does not split
 * as expected is handed back unchanged, so the caller has no failure to handle.
 */
#include "userproblems/comments/comment_text.h"

#include "runtime/text_fields.h"
#include "runtime/utf8.h"

namespace CommentText {

std::string withoutLineFeeds(std::string comment) {
    std::erase(comment, '\n');
    return comment;
}

std::string shortTime(const std::string& insert_datetime) {
    const auto halves = TextFields::split(insert_datetime, 'T');
    if (halves.size() != 2) return insert_datetime;
    const auto date = TextFields::split(halves[0], '-');
    const auto time = TextFields::split(halves[1], ':');
    // Two parts of the time are enough, as the seconds are not shown.
    if (date.size() != 3 || time.size() < 2) return insert_datetime;
    return TextFields::join(date, '/') + ' ' + time[0] + ':' + time[1];
}

std::string preview(const std::string& comment) {
    constexpr std::size_t textLimit = 5;
    // Line feeds go first, so they do not use up the limit.
    return Utf8::left(withoutLineFeeds(comment), textLimit) + "……";
}

}  // namespace CommentText

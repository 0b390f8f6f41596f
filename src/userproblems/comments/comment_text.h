#pragma once

#include <string>

namespace CommentText {

std::string withoutLineFeeds(std::string comment);

/// "2026-01-05T09:00:30" as "2026/01/05 09:00". A text of another form stays as it came.
std::string shortTime(const std::string& insert_datetime);

/// The first few characters, and always an ellipsis.
std::string preview(const std::string& comment);

}  // namespace CommentText

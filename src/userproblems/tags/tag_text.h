#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A problem's tags as they are stored and sent: one text, joined by "/".
namespace TagText {

inline constexpr char separator = '/';

/// The tags in order, without empty parts.
std::vector<std::string> split(std::string_view text);
std::string join(const std::vector<std::string>& tags);

}  // namespace TagText

struct TagAndCount {
    std::string tagText;
    int count = 0;
};

/// The distinct tags among `tags`, most used first. A single blank is no tag.
std::vector<TagAndCount> rankTags(const std::vector<std::string>& tags);

#include "userproblems/tags/tag_text.h"

#include <algorithm>

#include "runtime/text_fields.h"

std::vector<std::string> TagText::split(std::string_view text) {
    std::vector<std::string> tags = TextFields::split(text, separator);
    std::erase(tags, "");
    return tags;
}

std::string TagText::join(const std::vector<std::string>& tags) {
    return TextFields::join(tags, separator);
}

std::vector<TagAndCount> rankTags(const std::vector<std::string>& tags) {
    std::vector<TagAndCount> ranked;
    for (const std::string& tag : tags) {
        if (tag == " " || tag == "　") continue;
        auto known = std::ranges::find(ranked, tag, &TagAndCount::tagText);
        if (known == ranked.end()) known = ranked.insert(known, {tag});
        ++known->count;
    }
    // The exchanges also decide the order of tags that are used equally often.
    for (TagAndCount& place : ranked) {
        for (TagAndCount& other : ranked) {
            if (other.count < place.count) std::swap(place, other);
        }
    }
    return ranked;
}

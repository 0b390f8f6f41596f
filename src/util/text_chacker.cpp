#include "util/text_chacker.h"

bool TextChacker::Chack(std::string_view text) {
    constexpr std::string_view wideSpace = "\u3000";
    if (text.find_first_of(OutChar) != std::string_view::npos) return false;
    while (text.starts_with(' ') || text.starts_with(wideSpace)) {
        text.remove_prefix(text.front() == ' ' ? 1 : wideSpace.size());
    }
    return !text.empty();
}

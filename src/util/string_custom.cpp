#include "util/string_custom.h"

#include <QString>
#include <algorithm>
#include <numeric>

#include "runtime/utf8.h"

namespace {

std::string_view withoutLeft(std::string_view text, std::size_t units) {
    return text.substr(Utf8::left(text, units).size());
}

}  // namespace

namespace Quill::StringCustom {

std::string Append(std::string_view top, const std::vector<std::string>& text) {
    return top.empty() || text.empty() ? std::string() : std::string(top) + Append(text);
}

std::string Append(const std::vector<std::string>& text) {
    return std::accumulate(text.begin(), text.end(), std::string());
}

std::string Append(std::span<const std::any> text) {
    std::string joined;
    for (const std::any& element : text) {
        if (const auto* owned = std::any_cast<std::string>(&element)) joined += *owned;
        if (const auto* literal = std::any_cast<const char*>(&element); literal && *literal) joined += *literal;
    }
    return joined;
}

bool CompareLikeSize(std::string_view a, std::string_view b) {
    const auto wide = [](std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); };
    return wide(a).compare(wide(b), Qt::CaseInsensitive) == 0;
}

std::string SubstringLeft(std::string_view target, std::size_t length) {
    return Utf8::left(target, length);
}

std::string SubstringRight(std::string_view target, std::size_t length) {
    const std::size_t whole = Utf8::length(target);
    return std::string(withoutLeft(target, whole - std::min(length, whole)));
}

std::string SubstringMiddle(std::string_view target, std::size_t start, std::size_t length) {
    return Utf8::left(withoutLeft(target, std::max<std::size_t>(start, 1) - 1), length);
}

bool HasString(std::string_view target, std::string_view word) {
    return !word.empty() && target.find(word) != std::string_view::npos;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string WithLineBreaks(std::string text) {
    return ReplaceAll(std::move(text), "\\n", "\n");
}

std::string OrderReplace(std::string before, const std::vector<std::string>& after) {
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!after[i].empty()) before = ReplaceAll(before, std::string(ReplaceWord) + std::to_string(i), after[i]);
    }
    return before;
}

}  // namespace Quill::StringCustom

std::vector<std::string> StringExtensions::SubstringAtCount(std::string_view self, int count) {
    std::vector<std::string> pieces;
    while (count > 0 && !self.empty()) {
        // A character of two units does not fit a piece of one, and gets a piece to itself.
        const std::size_t units = withoutLeft(self, count).size() == self.size() ? 2 : count;
        pieces.push_back(Utf8::left(self, units));
        self = withoutLeft(self, units);
    }
    return pieces;
}

#pragma once

#include <any>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Lengths and positions count UTF-16 units. A cut that falls inside a character moves to that character's start.

namespace Quill::StringCustom {

inline constexpr std::string_view ReplaceWord = "#";

/// `top` followed by the texts; empty when either is.
std::string Append(std::string_view top, const std::vector<std::string>& text);
std::string Append(const std::vector<std::string>& text);
/// Joins the elements that are texts and skips the others.
std::string Append(std::span<const std::any> text);

/// Equality that ignores letter case.
bool CompareLikeSize(std::string_view a, std::string_view b);

std::string SubstringLeft(std::string_view target, std::size_t length);
std::string SubstringRight(std::string_view target, std::size_t length);
/// `start` counts from 1.
std::string SubstringMiddle(std::string_view target, std::size_t start, std::size_t length = std::string::npos);

/// False when either is empty.
bool HasString(std::string_view target, std::string_view word);

/// Replaces from left to right; what is put in is not searched again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Turns each backslash that is followed by `n` into a line break.
std::string WithLineBreaks(std::string text);

/// Replaces every `#0` by `after[0]`, then every `#1` by `after[1]`, and so on. An empty entry leaves its placeholder.
std::string OrderReplace(std::string before, const std::vector<std::string>& after);

}  // namespace Quill::StringCustom

namespace StringExtensions {

/// Cuts `self` into pieces of `count` units, the last holding the rest. No pieces for a `count` below 1.
std::vector<std::string> SubstringAtCount(std::string_view self, int count);

}  // namespace StringExtensions

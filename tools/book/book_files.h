#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/book/openings.h"
#include "tools/commands.h"

/// The text of a book file.
std::string bookText(std::span<const BookPosition> positions, std::string_view lineEnd = "\n");

/// The text of a game file: one move string a line.
std::string gameFileText(std::span<const Opening> openings);

/// `make-book`: rewrites the book, the game file and the book's test file from the opening lines.
void runMakeBook(const Invocation& call);

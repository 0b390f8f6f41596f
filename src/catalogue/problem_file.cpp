/*
 * Converts the catalogue between text and tables. `parse` walks along one view, cutting lines and
 * then fields off its front, and copies only the moves it keeps. A single bad row fails the whole
 * text. `format` writes the columns in the same order, grouped by difficulty, with each table's
 * order kept.
 */
#include "catalogue/problem_file.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

constexpr std::string_view header = "difficulty,id,startTurn,te_num,kifu";
// A move such as "7776FU" is four digits and a two-letter piece code.
constexpr std::size_t charactersPerMove = 6;

/// Cuts the text up to the next `separator` off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const auto piece = rest.substr(0, rest.find(separator));
    // Drops the separator too, so "a,b" gives "a" and leaves "b". With no separator the piece is
    // the whole text, and the minimum keeps the cut from running past the end.
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

std::string_view takeLine(std::string_view& rest) {
    auto line = takeUntil(rest, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool takeCount(std::string_view& rest, int& count) {
    const auto field = takeUntil(rest, ',');
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
    // The end check refuses "12x", which `from_chars` would read as 12. An empty or overflowing
    // field comes back as an error.
    return error == std::errc{} && end == field.data() + field.size() && count >= 0;
}

bool addRow(std::string_view row, ProblemTables& tables) {
    const auto difficulty = std::ranges::find(allDifficulties, takeUntil(row, ','), difficultyName);
    if (difficulty == allDifficulties.end()) return false;

    TumeshogiData problem;
    if (!takeCount(row, problem.id) || !takeCount(row, problem.startTurn) || !takeCount(row, problem.te_num)) {
        return false;
    }
    // What is left of the row is the move string. A `startTurn` of 104 needs at least 624
    // characters; it cannot be negative here, so the unsigned product does not wrap round.
    if (row.size() % charactersPerMove != 0 || row.size() < problem.startTurn * charactersPerMove) return false;
    problem.kifu = row;
    tables[static_cast<std::size_t>(*difficulty)].push_back(std::move(problem));
    return true;
}

}  // namespace

std::optional<ProblemTables> ProblemFile::parse(std::string_view text) {
    if (takeLine(text) != header) return std::nullopt;
    ProblemTables tables;
    // A newline after the last row leaves nothing to read and ends the loop, but a blank line
    // counts as a malformed row.
    while (!text.empty()) {
        if (!addRow(takeLine(text), tables)) return std::nullopt;
    }
    return tables;
}

std::string ProblemFile::format(const ProblemTables& tables) {
    std::ostringstream text;
    text << header << '\n';
    for (const Difficulty difficulty : allDifficulties) {
        for (const TumeshogiData& problem : tables[static_cast<std::size_t>(difficulty)]) {
            text << difficultyName(difficulty) << ',' << problem.id << ',' << problem.startTurn << ',' << problem.te_num
                 << ',' << problem.kifu << '\n';
        }
    }
    return text.str();
}

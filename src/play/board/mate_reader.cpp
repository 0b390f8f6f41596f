/*
 * Runs a mate search to its end in one call and replays the line it found on a copy of the
 * position, to write each move out as text. The three searching methods differ in the kind of
 * search they hand to inOneGo, and share the node budget. GetCheckmate and shortestMate pass on
 * the line alone, so the kind of verdict is lost there.
 */
#include "play/board/mate_reader.h"

#include "engine/mate/descending_mate_search.h"
#include "engine/mate/first_mate_search.h"
#include "engine/mate/shortest_mate_search.h"

namespace {

/// `Te::Print` tells the sides apart by colour markup. On paper, a hollow triangle is the light one.
std::string withHollowMark(std::string text) {
    constexpr std::string_view markupEnd = "</color>";
    const auto end = text.find(markupEnd);
    // Everything up to and including the first closing tag gives way to the mark; text without one
    // stays as it is.
    return end == std::string::npos ? text : text.replace(0, end + markupEnd.size(), "△");
}

void play(Te te, int side, Kyokumen& position, MateLine& line) {
    const Pos lastPos = line.moves.empty() ? Pos{} : line.moves.back()._to;
    // Written before the move is made, because the notation is given the legal moves of the
    // position it is played from.
    line.texts.push_back(withHollowMark(te.Print(side, position.legalMoves(side), lastPos)));
    te.capure = position.Move(side, te);
    line.moves.push_back(te);
}

MateVerdict inOneGo(SpreadMateSearch&& search, const Kyokumen& position, int attacker, int depthMax) {
    search.start(position, attacker, depthMax);
    search.finishNow();
    return MateReader::verdictOf(search, position, attacker);
}

}  // namespace

MateLine MateReader::GetCheckmate(const Kyokumen& position, int attacker, int depthMax) const {
    return inOneGo(FirstMateSearch(budget), position, attacker, depthMax).line;
}

MateLine MateReader::shortestMate(const Kyokumen& position, int attacker, int depthMax) const {
    return inOneGo(DescendingMateSearch(budget), position, attacker, depthMax).line;
}

MateVerdict MateReader::provenShortestMate(const Kyokumen& position, int attacker, int depthMax) const {
    return inOneGo(ShortestMateSearch(budget), position, attacker, depthMax);
}

MateVerdict MateReader::verdictOf(const SpreadMateSearch& search, const Kyokumen& position, int attacker) {
    MateVerdict found{search.verdict(), {}};
    Kyokumen played = position;
    for (const Te& te : search.line()) {
        // The moves already written tell whose turn it is: 0 is the attacker's, 1 the defender's,
        // 2 the attacker's again.
        play(te, found.line.moves.size() % 2 == 0 ? attacker : 1 - attacker, played, found.line);
    }
    return found;
}

#include "play/board/mate_reader.h"

namespace {

/// `Te::Print` tells the sides apart by colour markup. On paper, a hollow triangle is the light one.
std::string withHollowMark(std::string text) {
    constexpr std::string_view markupEnd = "</color>";
    const auto end = text.find(markupEnd);
    return end == std::string::npos ? text : text.replace(0, end + markupEnd.size(), "△");
}

void play(Te te, int side, Kyokumen& position, MateLine& line) {
    const Pos lastPos = line.moves.empty() ? Pos{} : line.moves.back()._to;
    line.texts.push_back(withHollowMark(te.Print(side, position.legalMoves(side), lastPos)));
    te.capure = position.Move(side, te);
    line.moves.push_back(te);
}

MateLine lineOf(const std::vector<Te>& moves, Kyokumen position, int attacker) {
    MateLine line;
    for (const Te& te : moves) play(te, line.moves.size() % 2 == 0 ? attacker : 1 - attacker, position, line);
    return line;
}

}  // namespace

bool MateReader::canMate(Kyokumen position, int attacker, int depthMax) {
    return checkmateExplorer.PNS(position, attacker, depthMax);
}

MateLine MateReader::GetCheckmate(Kyokumen position, int attacker, int depthMax) {
    MateReadOut readOut(checkmateExplorer);
    readOut.start(position, attacker, depthMax);
    readOut.resume(SearchSlice::whole());
    return lineOf(readOut.moves(), position, attacker);
}

MateLine MateReader::shortestMate(Kyokumen position, int attacker, int depthMax) {
    std::vector<Te> proof;
    while (depthMax > 0 && checkmateExplorer.PNS(position, attacker, depthMax)) {
        proof = checkmateExplorer.GetCheckmateProcedure();
        depthMax = static_cast<int>(proof.size()) - 2;
    }
    // Read move by move, the line may run out of budget or follow a weaker defence. The proof's own does neither.
    MateLine line = GetCheckmate(position, attacker, static_cast<int>(proof.size()));
    return line.moves.size() == proof.size() ? line : lineOf(proof, position, attacker);
}

MateVerdict MateReader::provenShortestMate(const Kyokumen& position, int attacker, int depthMax) {
    ShortestMateSearch search(nodeBudget());
    search.start(position, attacker, depthMax);
    search.resume(SearchSlice::whole());
    return {search.verdict(), lineOf(search.line(), position, attacker)};
}

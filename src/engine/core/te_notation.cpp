// A move in Japanese notation.

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/kyokumen_util.h"
#include "engine/core/te.h"

namespace {

// Three promoted pieces have no name of their own here: they are written as 成 before the name of
// their unpromoted kind. The other codes index the name table directly.
std::string pieceName(KOMAINF koma) {
    const bool spelledOut = koma == NY || koma == NK || koma == NG;
    return (spelledOut ? "成" : "") + std::string(Kyokumen::komaGameStr[spelledOut ? kindOf(koma) : koma]);
}

/// The displacement as `sengo` sees it: `dan` forward and `suji` to the right.
Pos seenBy(int sengo, Pos from, Pos to) {
    // Side 1 looks from the opposite edge, so swapping the operands flips both signs: (1, -1) for
    // side 0 is (-1, 1) for side 1.
    return sengo == 0 ? to - from : from - to;
}

/// The word that tells a board move from its rivals: the moves of like pieces to the same square.
std::string_view directionWord(const Te& te, int sengo, const std::vector<Te>& rivals) {
    if (rivals.empty()) return "";
    const Pos step = seenBy(sengo, te._from, te._to);
    const bool majorPiece = kindOf(te.koma) == HI || kindOf(te.koma) == KA;
    if (!majorPiece && step.dan >= 1 && step.suji == 0) return "直";

    // Here `front()` stands for the whole list, and the word says on which side of that rival the
    // mover started. On different rows there is no word.
    if (majorPiece || rivals.size() == 1) {
        const Pos fromRival = seenBy(sengo, rivals.front()._from, te._from);
        if (fromRival.dan != 0) return "";
        return fromRival.suji < 1 ? "左" : "右";
    }
    const bool rowShared =
        std::ranges::any_of(rivals, [&](const Te& rival) { return rival._from.dan == te._from.dan; });
    const bool fileShared =
        std::ranges::any_of(rivals, [&](const Te& rival) { return rival._from.suji == te._from.suji; });
    if (fileShared && !rowShared) return "";
    // The test reads the other way round from the one above because `step` runs from the start to
    // the target: a piece that moves left came from the right.
    return step.suji < 1 ? "右" : "左";
}

}  // namespace

std::string Te::Print(int sengo, std::span<const Te> legalMoves, Pos lastTo) const {
    if (isEmpty()) return "合法な指し手がありません";

    std::string text = sengo == 0 ? "▲" : "<color=#000000ff>▲</color>";
    // The empty move has already returned, so `_to.dan` is not 0 and a `lastTo` of (0, 0) cannot
    // match.
    text += lastTo == _to ? "同" : KyokumenUtil::squareDigits(_to);
    text += pieceName(koma);
    if (isDrop()) return text + "打";

    std::vector<Te> rivals;
    // `koma` must be in play form to match the generator's moves. Comparing `_from` also leaves
    // out the same piece's promoting or non-promoting twin of this move.
    std::ranges::copy_if(legalMoves, std::back_inserter(rivals), [this](const Te& other) {
        return other.koma == koma && other._to == _to && other._from != _from;
    });
    text += directionWord(*this, sengo, rivals);
    // `promote` alone would not do, since the record form also sets it for kings and for pieces
    // that were promoted before.
    return komaAfter() != koma ? text + "成" : text;
}

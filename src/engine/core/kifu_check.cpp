/*
 * Replays a record on a fresh start position, side 0 taking the even turns, and stops at the first
 * refused move. The rules test runs the shape test first and then searches the legal moves. Each
 * verdict concerns the position left by the moves before it.
 */
#include "engine/core/kifu_check.h"

#include <algorithm>

namespace KifuCheck {
namespace {

template <class Check>
std::string replay(std::span<const Te> te, Check check) {
    Kyokumen position = Kyokumen::startPosition();
    for (std::size_t turn = 0; turn < te.size(); ++turn) {
        const int sengo = static_cast<int>(turn % 2);
        if (const int result = check(position, te[turn], sengo); result != Fits) {
            return "error" + std::to_string(result) + "/turn" + std::to_string(turn);
        }
        // `Move` checks nothing itself, so it runs only once the check has passed.
        position.Move(sengo, te[turn]);
    }
    return {};
}

}  // namespace

Result PossibleCheck(const Kyokumen& k, const Te& te, int sengo) {
    // `isPiece` is needed because the wall would pass as a piece of side 1.
    const auto isOwn = [sengo](KOMAINF koma) { return isPiece(koma) && KomaRules::IsSelf(sengo, koma); };
    if (!isOwn(te.koma)) return NotOwnPiece;

    if (te._from == Pos{}) {
        if (k.Hand[sideOf(te.koma)][kindOf(te.koma)] < 1) return NotInHand;
        return te._to.onBoard() && k.Board[te._to] == EMPTY ? Fits : DropBlocked;
    }
    // Kinds are compared, so a promoting pawn may be written as `FU` or as `TO`.
    if (!te._from.onBoard() || !isOwn(k.Board[te._from]) || kindOf(k.Board[te._from]) != kindOf(te.koma)) {
        return WrongSource;
    }
    return te._to.onBoard() && !isOwn(k.Board[te._to]) ? Fits : MoveBlocked;
}

Result LegalCheck(const Kyokumen& k, const Te& te, int sengo) {
    if (const Result shape = PossibleCheck(k, te, sengo); shape != Fits) return shape;
    const auto same = [&te](const Te& legal) {
        return legal._from == te._from && legal._to == te._to && legal.komaAfter() == te.komaAfter();
    };
    return std::ranges::any_of(k.legalMoves(sengo), same) ? Fits : BreaksRules;
}

std::string AllPossibleCheck(std::span<const Te> te) {
    return replay(te, PossibleCheck);
}

std::string AllLegalCheck(std::span<const Te> te) {
    return replay(te, LegalCheck);
}

}  // namespace KifuCheck

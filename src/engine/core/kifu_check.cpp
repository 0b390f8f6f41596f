#include "engine/core/kifu_check.h"

namespace KifuCheck {

Result PossibleCheck(const Kyokumen& k, const Te& te, int sengo) {
    const auto isOwn = [sengo](KOMAINF koma) { return isPiece(koma) && KomaRules::IsSelf(sengo, koma); };
    if (!isOwn(te.koma)) return NotOwnPiece;

    if (te._from == Pos{}) {
        if (k.Hand[sideOf(te.koma)][kindOf(te.koma)] < 1) return NotInHand;
        return te._to.onBoard() && k.Board[te._to] == EMPTY ? Fits : DropBlocked;
    }
    if (!te._from.onBoard() || !isOwn(k.Board[te._from]) || kindOf(k.Board[te._from]) != kindOf(te.koma)) {
        return WrongSource;
    }
    return te._to.onBoard() && !isOwn(k.Board[te._to]) ? Fits : MoveBlocked;
}

std::string AllPossibleCheck(std::span<const Te> te) {
    Kyokumen position = Kyokumen::startPosition();
    for (std::size_t turn = 0; turn < te.size(); ++turn) {
        const int sengo = static_cast<int>(turn % 2);
        if (const int result = PossibleCheck(position, te[turn], sengo); result != Fits) {
            return "error" + std::to_string(result) + "/turn" + std::to_string(turn);
        }
        position.Move(sengo, te[turn]);
    }
    return {};
}

}  // namespace KifuCheck

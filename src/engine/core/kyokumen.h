#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/board_grid.h"
#include "engine/core/koma.h"
#include "engine/core/koma_rules.h"
#include "engine/core/pos.h"
#include "engine/core/te.h"

/// Pieces in hand, indexed [side][kind]. Only the editor's piece box holds a king.
using Hands = std::array<std::array<int, OU + 1>, 2>;

/// Indexed [dan][suji]: the step from a king toward the piece pinned to it, or zero where nothing is pinned.
using PinTable = std::array<std::array<Direction, BoardGrid::width>, BoardGrid::width>;

/// One position. It is a plain value with nothing cached, so `Board` and `Hand` may be edited freely.
/// A king may be absent; it is then never in check and pins nothing.
struct Kyokumen {
    BoardGrid Board;
    Hands Hand{};

    /// [code]: a piece's character, with and without its side letter.
    static const std::array<std::string_view, komaCodeCount> komaStr;
    static const std::array<std::string_view, komaCodeCount> komaGameStr;

    // Setting up

    /// The position at the start of a game, whatever `boardModes` says.
    static Kyokumen startPosition() { return {BoardGrid::startLayout()}; }
    /// Lays out the start position, then reads the board data strings that `boardModes` names over it.
    /// False when one of them was refused.
    bool InitLayout();
    Kyokumen Clone() const { return *this; }
    /// Turns the position by 180 degrees and swaps the sides.
    void Reverse();

    // Playing

    /// Plays a move of either form, unchecked, and returns what stood on its destination.
    KOMAINF Move(int teban, const Te& te);
    /// Takes back the last move played. It must be in play form, with `capure` holding what `Move` returned.
    void Back(int teban, const Te& te);
    /// A move of either form that is about to be played here, as `Back` needs it: `koma` is the piece before the
    /// move and `capure` is filled in. `promote` stays as it is.
    Te playable(Te te) const;

    /// The board move must promote. Also true where the piece already is a promoted pawn, lance or knight.
    static constexpr bool ForcePromote(Pos _from, Pos _to, KOMAINF koma, int sengo);
    /// The board move may promote. Ask `ForcePromote` first.
    static constexpr bool PromateJudge(Pos _from, Pos _to, KOMAINF koma, int sengo);
    static constexpr KOMAINF HandToBoardKoma(int sengo, int koma) { return withSide(sengo & 1, toKoma(koma)); }

    // Legal moves

    /// Appends the legal moves of `sengo`. Ties in every search go to the earlier move, so the order is part of the
    /// contract: board moves by square, slot and distance, promoting first; then drops by kind and square. In check:
    /// king moves, captures of the checking piece, then interpositions from that piece toward the king.
    void MakeMoves(int sengo, int& teNum, TeBuffer& teBuf) const;
    std::vector<Te> legalMoves(int sengo) const;
    /// Much cheaper than listing the moves when the king has somewhere to go.
    bool hasLegalMove(int sengo) const;

    /// Appends the legal moves that give check, in the order of `MakeMoves` and with `capure` filled in.
    void MakeOute(int sengo, int& teNum, TeBuffer& teBuf) const;
    std::vector<Te> MakeOute(int sengo) const;

    /// Appends the moves that `sengo` would have under the pins `pin` if it were not in check.
    void MakeBoardKomaMoves(int sengo, int& teNum, TeBuffer& teBuf, const PinTable& pin, Pos enemyKingPos) const;
    void MakePinInf(PinTable& pin, Pos kingS, Pos kingE) const;
    /// `sengo` may drop a piece of kind `koma` there, leaving aside whether its own king is in check.
    bool InsertJauge(int dan, int suji, int koma, int sengo, Pos enemyKingPos) const;

    // Queries

    /// One move onto `myKing` for each piece of `teban`'s opponent that attacks it, by square.
    std::vector<Te> GetOute(int teban, Pos myKing) const;
    bool inCheck(int sengo) const;

    /// Leaves the argument of an absent king as it is. Of two kings of one side, the later square counts.
    void GetKingPosi(Pos& kingS, Pos& kingE) const;
    /// (0, 0) when the king is absent.
    Pos kingOf(int sengo) const;

    /// The first piece or wall after `start`; (0, 0) when the walk jumps over the wall.
    Pos Search(Pos start, Direction dir) const;
    /// How many squares of the file hold exactly `type`.
    int GetKomaCountFromType(int suji, KOMAINF type) const;

    /// A text dump, for debugging.
    std::string Print() const;

    bool operator==(const Kyokumen&) const = default;
};

/// How many ranks lie ahead of a piece of `sengo` on row `dan`.
constexpr int ranksAhead(int sengo, int dan) {
    return sengo == 0 ? boardSize - dan : dan - 1;
}

/// An unpromoted piece of this kind could never move again from row `dan`.
constexpr bool isDeadEnd(int sengo, KOMAINF kind, int dan) {
    const int ranksNeeded = kind == KE ? 2 : kind == FU || kind == KY ? 1 : 0;
    return ranksAhead(sengo, dan) < ranksNeeded;
}

constexpr bool inPromotionZone(int sengo, int dan) {
    constexpr int zoneDepth = 3;
    return ranksAhead(sengo, dan) < zoneDepth;
}

constexpr bool Kyokumen::ForcePromote(Pos _from, Pos _to, KOMAINF koma, int sengo) {
    return _from.dan != 0 && (sengo == 0 || sengo == 1) && isDeadEnd(sengo, kindOf(koma), _to.dan);
}

constexpr bool Kyokumen::PromateJudge(Pos _from, Pos _to, KOMAINF koma, int sengo) {
    return isPiece(koma) && KomaRules::PromateAble[koma] && (sengo == 0 || sengo == 1) &&
           (inPromotionZone(sengo, _from.dan) || inPromotionZone(sengo, _to.dan));
}

inline KOMAINF Kyokumen::Move(int teban, const Te& te) {
    const KOMAINF captured = Board[te._to];
    if (te.isDrop()) {
        --Hand[teban][kindOf(te.koma)];
    } else {
        Board[te._from] = EMPTY;
    }
    Board[te._to] = te.komaAfter();
    if (captured != EMPTY && captured != OUT_BD) ++Hand[teban][kindOf(captured)];
    return captured;
}

inline void Kyokumen::Back(int teban, const Te& te) {
    if (te.isDrop()) {
        ++Hand[teban][kindOf(te.koma)];
    } else {
        Board[te._from] = te.koma;
        if (te.capure != EMPTY && te.capure != OUT_BD) --Hand[teban][kindOf(te.capure)];
    }
    Board[te._to] = te.capure;
}

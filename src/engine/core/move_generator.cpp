// The operations of Kyokumen that list moves.

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/attacks.h"
#include "engine/core/kyokumen.h"

namespace {

using Attacks::hasSlot;
using Attacks::movement;
using Attacks::stride;

constexpr unsigned everySlot = (1U << slotCount) - 1;

/// `BoardGrid::posOf` without the division.
constexpr auto posOf = [] {
    std::array<Pos, SquareSet::capacity> table;
    for (int cell = 0; cell < SquareSet::capacity; ++cell) table[cell] = BoardGrid::posOf(cell);
    return table;
}();

/// The rows, one bit for each `dan`, on which a piece may promote and on which it must.
struct PromotionRows {
    unsigned allowed = 0;
    unsigned forced = 0;
};

constexpr auto promotionRows = [] {
    std::array<PromotionRows, komaCodeCount> table{};
    for (int code = 0; code < komaCodeCount; ++code) {
        const KOMAINF koma = toKoma(code);
        for (int dan = 1; dan <= boardSize; ++dan) {
            const Pos square{dan, 1};
            if (Kyokumen::PromateJudge(square, square, koma, sideOf(koma))) table[code].allowed |= 1U << dan;
            if (Kyokumen::ForcePromote(square, square, koma, sideOf(koma))) table[code].forced |= 1U << dan;
        }
    }
    return table;
}();

constexpr bool hasRow(unsigned rows, Pos square) {
    return (rows >> square.dan & 1) != 0;
}

/// A piece of `side` may move onto a cell that holds `there`.
constexpr bool mayEnter(int side, KOMAINF there) {
    return side == 0 ? there == EMPTY || (there & ENEMY) != 0 : there < ENEMY;
}

/// [side][kind]: the squares from which a dropped piece could move on.
constexpr auto dropSquares = [] {
    std::array<std::array<SquareSet, OU + 1>, 2> table{};
    for (const int side : {0, 1}) {
        for (int kind = FU; kind <= HI; ++kind) {
            for (const Pos square : allSquares) {
                if (!isDeadEnd(side, toKoma(kind), square.dan)) table[side][kind].insert(BoardGrid::cellOf(square));
            }
        }
    }
    return table;
}();

/// [suji]: the squares of that file.
constexpr auto fileSquares = [] {
    std::array<SquareSet, BoardGrid::width> table{};
    for (const Pos square : allSquares) table[square.suji].insert(BoardGrid::cellOf(square));
    return table;
}();

constexpr SquareSet only(int cell) {
    SquareSet cells;
    cells.insert(cell);
    return cells;
}

/// The two slots of the line through a pair of squares.
constexpr unsigned slotsAlong(Pos a, Pos b) {
    return Attacks::slotBitToward(a, b) | Attacks::slotBitToward(b, a);
}

/// A filter decides which of the legal moves get listed. This one wants them all.
struct EveryMove {
    static constexpr bool wants(int /*from*/, int /*to*/, KOMAINF /*after*/) { return true; }
    static constexpr SquareSet wantedDrops(SquareSet squares, KOMAINF /*koma*/) { return squares; }
};

/// Wants the moves that check a king which is not in check yet. It tells them by geometry, without playing them.
class CheckingMoves {
public:
    CheckingMoves(const BoardGrid& board, int side, Pos enemyKing)
        : side(side),
          king(enemyKing),
          vantage(Attacks::vantagePoints(board, side, BoardGrid::cellOf(king))),
          uncovering(Attacks::shieldsOf(board, BoardGrid::cellOf(king), side, side)) {}

    bool wants(int from, int to, KOMAINF after) const {
        return (vantage.contains(to) && aimsAtKing(to, after)) ||
               (uncovering.contains(from) &&
                Attacks::slotBitToward(king, posOf[from]) != Attacks::slotBitToward(king, posOf[to]));
    }

    SquareSet wantedDrops(SquareSet squares, KOMAINF koma) const {
        SquareSet wanted;
        for (const int cell : (squares & vantage)) {
            if (aimsAtKing(cell, koma)) wanted.insert(cell);
        }
        return wanted;
    }

private:
    bool aimsAtKing(int cell, KOMAINF koma) const { return Attacks::covers(movement[side][koma], king - posOf[cell]); }

    int side;
    Pos king;
    SquareSet vantage;
    SquareSet uncovering;
};

/// Tells where a king may step. The king is lifted off the board, so that it does not hide a square behind itself.
class KingSteps {
public:
    KingSteps(const BoardGrid& position, int side, int king) : board(position), side(side) {
        board[posOf[king]] = EMPTY;
    }

    bool allows(int to) const { return mayEnter(side, board.at(to)) && !Attacks::isAttacked(board, 1 - side, to); }

private:
    BoardGrid board;
    int side;
};

/// Those of the empty `squares` on which `side` may drop a pawn.
SquareSet pawnDropSquares(const Kyokumen& position, int side, SquareSet squares, Pos enemyKing) {
    const KOMAINF pawn = withSide(side, FU);
    for (const int cell : position.Board.cellsHolding(pawn)) squares = squares - fileSquares[posOf[cell].suji];

    const Pos front = enemyKing + Direction{side == 0 ? -1 : 1, 0};
    if (front.onBoard() && squares.contains(BoardGrid::cellOf(front))) {
        Kyokumen after = position;
        after.Move(side, Te({}, front, pawn, false));
        if (!after.hasLegalMove(1 - side)) return squares - only(BoardGrid::cellOf(front));
    }
    return squares;
}

/// Appends one side's moves to a buffer. Moves that do not fit are left out; no game comes near that.
template <class Filter>
class MoveGenerator {
public:
    MoveGenerator(const Kyokumen& position, int sengo, int teNum, TeBuffer& teBuf, const Filter& filter = {})
        : position(position),
          board(position.Board),
          side(sengo == 0 ? 0 : 1),
          filter(filter),
          first(teBuf.data()),
          next(first + teNum) {}

    /// The number of moves in the buffer.
    int count() const { return static_cast<int>(next - first); }

    void addLegalMoves() {
        const Pos king = position.kingOf(side);
        SquareSet pinned;
        if (king.onBoard()) {
            const int kingCell = BoardGrid::cellOf(king);
            pinned = Attacks::shieldsOf(board, kingCell, 1 - side, side);
            const SquareSet checkers = Attacks::attackersOf(board, 1 - side, kingCell);
            if (!checkers.empty()) {
                addEvasions(kingCell, checkers, pinned);
                return;
            }
        }
        addBoardMoves([&](int from) { return pinned.contains(from) ? slotsAlong(king, posOf[from]) : everySlot; });
        if (holdsAnything()) addDrops(board.cellsHolding(EMPTY), std::nullopt);
    }

    /// `freeSlots(cell)` gives the slots that a pin leaves to the piece on that cell.
    template <class FreeSlots>
    void addBoardMoves(FreeSlots freeSlots) {
        static constexpr auto adders = addersFor(std::make_index_sequence<komaCodeCount>());
        for (const int from : board.piecesOf(side)) (this->*adders[board.at(from)])(from, freeSlots(from));
    }

    /// The enemy king is looked up only when it is needed and not given.
    void addDrops(SquareSet emptySquares, std::optional<Pos> enemyKing) {
        for (int kind = FU; kind <= HI; ++kind) {
            if (position.Hand[side][kind] < 1) continue;
            const KOMAINF koma = withSide(side, toKoma(kind));
            SquareSet squares = filter.wantedDrops(emptySquares & dropSquares[side][kind], koma);
            if (kind == FU && !squares.empty()) {
                squares = pawnDropSquares(position, side, squares, enemyKing ? *enemyKing : position.kingOf(1 - side));
            }
            for (const int to : squares) add({}, posOf[to], koma, false);
        }
    }

private:
    bool holdsAnything() const {
        int any = 0;
        for (int kind = FU; kind <= HI; ++kind) any |= position.Hand[side][kind];
        return any != 0;
    }

    void addEvasions(int king, SquareSet checkers, SquareSet pinned) {
        addKingMoves(king, everySlot);
        const int checker = checkers.front();
        if (checker != checkers.back()) return;

        // A pinned piece keeps to its own line, which meets the line of the check only at the king.
        const SquareSet unable = pinned | board.cellsHolding(withSide(side, OU));
        const int step = stride[std::countr_zero(Attacks::slotBitToward(posOf[checker], posOf[king]))];
        for (int to = checker; to != king; to += step) {
            for (const int from : Attacks::attackersOf(board, side, to) - unable) addVariants(board.at(from), from, to);
            if (to != checker) addDrops(only(to), std::nullopt);
        }
    }

    void addKingMoves(int from, unsigned freeSlots) {
        const KOMAINF king = board.at(from);
        const KingSteps steps(board, side, from);
        for (int slot = 0; slot < neighbourSlotCount; ++slot) {
            const int to = from + stride[slot];
            if (hasSlot(freeSlots, slot) && mayEnter(side, board.at(to)) && filter.wants(from, to, king) &&
                steps.allows(to)) {
                add(posOf[from], posOf[to], king, false);
            }
        }
    }

    /// Compiled once for each piece, so that its slots and promotion rows are constants and the slot loop unrolls.
    template <KOMAINF koma>
    void addMovesOf(int from, unsigned freeSlots) {
        constexpr Movement own = movementOf(koma);
        if constexpr (kindOf(koma) == OU) {
            addKingMoves(from, freeSlots);
        } else {
#pragma GCC unroll 12
            for (int slot = 0; slot < slotCount; ++slot) {
                if (!hasSlot(own.steps, slot) || !hasSlot(freeSlots, slot)) continue;
                int to = from + stride[slot];
                if (slot >= neighbourSlotCount && !Attacks::inGrid(to)) continue;
                for (; hasSlot(own.slides, slot) && board.at(to) == EMPTY; to += stride[slot]) {
                    addVariants(koma, from, to);
                }
                if (mayEnter(sideOf(koma), board.at(to))) addVariants(koma, from, to);
            }
        }
    }

    template <std::size_t... code>
    static constexpr auto addersFor(std::index_sequence<code...>) {
        return std::array{&MoveGenerator::addMovesOf<toKoma(code)>...};
    }

    /// The promoting move, then the plain one, as far as the rules allow each.
    [[gnu::always_inline]] void addVariants(KOMAINF koma, int from, int to) {
        const PromotionRows rows = promotionRows[koma];
        const bool must = hasRow(rows.forced, posOf[to]);
        const bool may = must || hasRow(rows.allowed, posOf[from]) || hasRow(rows.allowed, posOf[to]);
        if (may && filter.wants(from, to, promotedForm(koma))) add(posOf[from], posOf[to], koma, true);
        if (!must && filter.wants(from, to, koma)) add(posOf[from], posOf[to], koma, false);
    }

    [[gnu::always_inline]] void add(Pos from, Pos to, KOMAINF koma, bool promote) {
        if (next != first + TeBuffer::capacity) [[likely]] {
            std::construct_at(next++, from, to, koma, promote);
        }
    }

    const Kyokumen& position;
    const BoardGrid& board;
    const int side;
    const Filter filter;
    Te* const first;
    Te* next;
};

/// A king that is attacked already, as in a composed position, stays in check after most moves: each must be tried.
void addChecksByTrial(const Kyokumen& position, int side, Pos enemyKing, int& teNum, TeBuffer& teBuf) {
    for (const Te& te : position.legalMoves(side)) {
        Kyokumen after = position;
        after.Move(side, te);
        if (!after.GetOute(1 - side, enemyKing).empty() && teNum < TeBuffer::capacity) teBuf[teNum++] = te;
    }
}

}  // namespace

void Kyokumen::MakeMoves(int sengo, int& teNum, TeBuffer& teBuf) const {
    MoveGenerator<EveryMove> generator(*this, sengo, teNum, teBuf);
    generator.addLegalMoves();
    teNum = generator.count();
}

std::vector<Te> Kyokumen::legalMoves(int sengo) const {
    TeBuffer moves;
    int count = 0;
    MakeMoves(sengo, count, moves);
    return {moves.data(), moves.data() + count};
}

bool Kyokumen::hasLegalMove(int sengo) const {
    if (const Pos king = kingOf(sengo); king.onBoard()) {
        const int cell = BoardGrid::cellOf(king);
        const KingSteps steps(Board, sideOf(Board[king]), cell);
        for (int slot = 0; slot < neighbourSlotCount; ++slot) {
            if (steps.allows(cell + stride[slot])) return true;
        }
    }
    TeBuffer moves;
    int count = 0;
    MakeMoves(sengo, count, moves);
    return count > 0;
}

void Kyokumen::MakeOute(int sengo, int& teNum, TeBuffer& teBuf) const {
    const int side = sengo == 0 ? 0 : 1;
    const Pos enemyKing = kingOf(1 - side);
    if (!enemyKing.onBoard()) return;

    const int first = teNum;
    if (Attacks::isAttacked(Board, side, BoardGrid::cellOf(enemyKing))) {
        addChecksByTrial(*this, side, enemyKing, teNum, teBuf);
    } else {
        MoveGenerator generator(*this, side, teNum, teBuf, CheckingMoves(Board, side, enemyKing));
        generator.addLegalMoves();
        teNum = generator.count();
    }
    for (Te& check : teBuf.first(teNum).subspan(first)) check.capure = Board[check._to];
}

std::vector<Te> Kyokumen::MakeOute(int sengo) const {
    TeBuffer checks;
    int count = 0;
    MakeOute(sengo, count, checks);
    return {checks.data(), checks.data() + count};
}

void Kyokumen::MakeBoardKomaMoves(int sengo, int& teNum, TeBuffer& teBuf, const PinTable& pin, Pos enemyKingPos) const {
    MoveGenerator<EveryMove> generator(*this, sengo, teNum, teBuf);
    generator.addBoardMoves([&](int cell) {
        const Pos square = posOf[cell];
        const Direction line = pin[square.dan][square.suji];
        return line.IsZero() ? everySlot : slotsAlong(square, square + line);
    });
    generator.addDrops(Board.cellsHolding(EMPTY), enemyKingPos);
    teNum = generator.count();
}

void Kyokumen::MakePinInf(PinTable& pin, Pos kingS, Pos kingE) const {
    pin = {};
    for (const int side : {0, 1}) {
        const Pos king = side == 0 ? kingS : kingE;
        if (!king.onBoard()) continue;
        for (const int cell : Attacks::shieldsOf(Board, BoardGrid::cellOf(king), 1 - side, side)) {
            const Pos square = posOf[cell];
            pin[square.dan][square.suji] = KomaRules::Direct[std::countr_zero(Attacks::slotBitToward(king, square))];
        }
    }
}

bool Kyokumen::InsertJauge(int dan, int suji, int koma, int sengo, Pos enemyKingPos) const {
    const Pos square{dan, suji};
    const int side = sengo == 0 ? 0 : 1;
    if (!square.onBoard() || Board[square] != EMPTY || koma < FU || koma > HI || Hand[side][koma] < 1) return false;
    const SquareSet allowed = dropSquares[side][koma] & only(BoardGrid::cellOf(square));
    return !(koma == FU ? pawnDropSquares(*this, side, allowed, enemyKingPos) : allowed).empty();
}

/*
 * Sets up a position from the global `boardModes`, turns it round, and answers questions about
 * kings, checks and squares. The queries read `Board` afresh on each call, so they follow direct
 * edits to it. An absent king is passed between them as (0, 0), a wall cell, so `onBoard` is
 * tested before a king's square is used.
 */
#include "engine/core/kyokumen.h"

#include <algorithm>
#include <utility>

#include "engine/core/attacks.h"
#include "engine/core/board_data.h"
#include "engine/core/kyokumen_util.h"
#include "engine/core/modes.h"
#include "runtime/log.h"

// clang-format off
const std::array<std::string_view, komaCodeCount> Kyokumen::komaStr{
    "  　", "u歩", "u香", "u桂", "u銀", "u金", "u角", "u飛", "u王", "uと", "u杏", "u圭", "u全", "u金", "u馬", "u竜",
    "  　", "v歩", "v香", "v桂", "v銀", "v金", "v角", "v飛", "v玉", "vと", "v杏", "v圭", "v全", "v金", "v馬", "v竜",
};
const std::array<std::string_view, komaCodeCount> Kyokumen::komaGameStr{
    "  　", "歩", "香", "桂", "銀", "金", "角", "飛", "王", "と", "杏", "圭", "全", "金", "馬", "竜",
    "  　", "歩", "香", "桂", "銀", "金", "角", "飛", "玉", "と", "杏", "圭", "全", "金", "馬", "竜",
};
// clang-format on

namespace {

/// What the editor starts from: the defender's king alone, and every other piece in the box.
std::string emptyEditorBoardData() {
    Kyokumen empty;
    empty.Board[Pos{boardSize, 5}] = EOU;
    // The end pointer stops short of `OU`, so no king is copied into the box.
    std::copy(&piecesInSet[FU], &piecesInSet[OU], &empty.Hand[1][FU]);
    return BoardData::write(empty);
}

// The first source that applies wins, and the nearly empty board is the last resort.
std::string editorBoardData() {
    if (boardModes.editTutorial) return boardModes.tutorialBoardData;
    if (!boardModes.editBoardData.empty()) return boardModes.editBoardData;
    return boardModes.editedProblemBoardData ? *boardModes.editedProblemBoardData : emptyEditorBoardData();
}

// Three pawns give "u歩3", a single one "u歩". Kinds are codes of side 0, so the letter is "u" for
// both hands.
std::string handText(const Hands::value_type& hand) {
    std::string text;
    for (int kind = FU; kind <= HI; ++kind) {
        if (hand[kind] > 0) text += Kyokumen::komaStr[kind];
        if (hand[kind] > 1) text += std::to_string(hand[kind]);
    }
    return text;
}

}  // namespace

// Each string is read over the result of the one before, so the last accepted one decides the
// board. `&=` does not short-circuit: after a refusal the later strings are still read.
bool Kyokumen::InitLayout() {
    Board = BoardGrid::startLayout();
    bool accepted = true;
    if (boardModes.userProblem) accepted &= BoardData::read(boardModes.userProblemBoardData, *this);
    if (boardModes.edit) {
        accepted &= BoardData::read(editorBoardData(), *this);
        // The attacker's king waits in the piece box until it is placed.
        Hand[1][OU] = kingOf(0).onBoard() ? 0 : 1;
    }
    if (boardModes.editTest) accepted &= BoardData::read(boardModes.editTestBoardData, *this);
    if (!accepted) Debug::LogWarning("A board data string was refused");
    return accepted;
}

void Kyokumen::Reverse() {
    // The loop overwrites squares that it has yet to read from, hence the copy.
    const BoardGrid before = Board;
    for (const Pos square : allSquares) {
        Board[square] = KyokumenUtil::SwitchOwner(before[KyokumenUtil::ReversePos(square)]);
    }
    std::swap(Hand[0], Hand[1]);
}

Te Kyokumen::playable(Te te) const {
    // A promoting move may name the piece it becomes: `TO` (9) for a pawn that still stands as
    // `FU` turns back into 1. A piece already promoted on the board keeps its code.
    const bool promotesNow =
        te.promote && !te.isDrop() && withoutSide(te.koma) > OU && !KyokumenUtil::IsPromoted(Board[te._from]);
    if (promotesNow) te.koma = toKoma(te.koma - PROMOTED);
    te.capure = Board[te._to];
    return te;
}

std::vector<Te> Kyokumen::GetOute(int teban, Pos myKing) const {
    if (!myKing.onBoard()) return {};
    // The square need not hold a piece of `teban`; without one, only attackers by a single step
    // are listed.
    const bool holdsTarget = KomaRules::IsSelf(teban, Board[myKing]);
    std::vector<Te> checks;
    for (const int cell : Attacks::attackersOf(Board, teban == 0 ? 1 : 0, BoardGrid::cellOf(myKing))) {
        const Pos from = BoardGrid::posOf(cell);
        // A slide attacks only a piece; a single step attacks the square itself.
        if (holdsTarget || Attacks::movementFor(myKing - from).steps != 0) {
            checks.emplace_back(from, myKing, Board[from], false);
        }
    }
    return checks;
}

bool Kyokumen::inCheck(int sengo) const {
    const Pos king = kingOf(sengo);
    return king.onBoard() && Attacks::isAttacked(Board, sengo == 0 ? 1 : 0, BoardGrid::cellOf(king));
}

void Kyokumen::GetKingPosi(Pos& kingS, Pos& kingE) const {
    if (const Pos king = kingOf(0); king.onBoard()) kingS = king;
    if (const Pos king = kingOf(1); king.onBoard()) kingE = king;
}

Pos Kyokumen::kingOf(int sengo) const {
    const SquareSet kings = Board.cellsHolding(withSide(sengo, OU));
    return kings.empty() ? Pos{} : BoardGrid::posOf(kings.back());
}

Pos Kyokumen::Search(Pos start, Direction dir) const {
    // The wall is not `EMPTY`, so it ends the walk too. A step of (2, 1) from row 8 returns the
    // wall on row 10; from row 9 it lands on row 11, outside the grid, and gives (0, 0). A zero
    // step would never leave its square.
    for (Pos square = start + dir; !dir.IsZero() && BoardGrid::contains(square); square = square + dir) {
        if (Board[square] != EMPTY) return square;
    }
    return {};
}

int Kyokumen::GetKomaCountFromType(int suji, KOMAINF type) const {
    int count = 0;
    // Codes must match in full, so a count of `FU` (1) passes over `TO` (9) and `EFU` (17).
    for (int dan = 1; dan <= boardSize; ++dan) count += Board[dan][suji] == type ? 1 : 0;
    return count;
}

std::string Kyokumen::Print() const {
    std::string text = "先手 持ち駒 " + handText(Hand[0]) + '\n';
    for (int dan = 1; dan <= boardSize; ++dan) {
        for (int suji = boardSize; suji >= 1; --suji) text += komaStr[Board[dan][suji]];
        text += '\n';
    }
    return text + "後手 持ち駒 " + handText(Hand[1]);
}

/*
 * Values an exchange on one square. It lists both sides' attackers from the cheapest up, writes
 * out the alternating captures as a fixed sequence, then plays that sequence recursively on the
 * caller's board and takes each move back. The board therefore changes during a call and is
 * restored by its end.
 */
#include "engine/ai/capture_exchange.h"

#include <algorithm>
#include <array>

#include "engine/ai/piece_values.h"
#include "engine/core/koma_rules.h"

namespace {

/// One side's attackers, cheapest first and otherwise by square. Each slot holds at most one.
class AttackerList {
public:
    int size() const { return count; }
    Pos operator[](int index) const { return entries[index].square; }

    void add(const CaptureExchange::Attacker& attacker) {
        int place = count++;
        for (; place > 0 && precedes(attacker, entries[place - 1]); --place) entries[place] = entries[place - 1];
        entries[place] = attacker;
    }

private:
    static bool precedes(const CaptureExchange::Attacker& a, const CaptureExchange::Attacker& b) {
        const int order = CaptureExchange::CompareByEval(a, b);
        // The square breaks ties, so the order of equal pieces does not depend on the order in
        // which they were added.
        return order != 0 ? order < 0 : BoardGrid::cellOf(a.square) < BoardGrid::cellOf(b.square);
    }

    std::array<CaptureExchange::Attacker, slotCount> entries;
    int count = 0;
};

// Looks outward from the target, against each direction of movement. Sliding past empty squares
// relies on a square off the board not reading as `EMPTY`. An adjacent piece must be able to step
// in that direction and a farther one to slide; slots from `neighbourSlotCount` on never slide.
std::array<AttackerList, 2> attackersOf(const Kyokumen& k, Pos target) {
    std::array<AttackerList, 2> attackers;
    for (int slot = 0; slot < slotCount; ++slot) {
        const Direction step = KomaRules::Direct[slot];
        const Pos adjacent = target - step;
        Pos from = adjacent;
        while (slot < neighbourSlotCount && k.Board[from] == EMPTY) from = from - step;
        if (!from.onBoard()) continue;

        const KOMAINF koma = k.Board[from];
        if (from == adjacent ? KomaRules::canGo[slot][koma] : KomaRules::canJump[slot][koma]) {
            attackers[sideOf(koma)].add({PieceValues::worth(koma), from});
        }
    }
    return attackers;
}

}  // namespace

int CaptureExchange::qSearch(int depthMax, Kyokumen& k, const Te& firstTe) {
    if (firstTe.capure == EMPTY) return 0;

    const Pos target = firstTe._to;
    const int opponent = 1 - sideOf(firstTe.koma);
    const auto attackers = attackersOf(k, target);

    TeBuffer sequence;
    int length = 0;
    // Each side uses its next attacker on every second capture, hence `length / 2`. With two
    // attackers for the opponent and one for the mover, the captures are opponent 0, mover 0,
    // opponent 1; the mover then has none left and the sequence ends at 3, if `depthMax` allows
    // it.
    for (int side = opponent; length < depthMax && length / 2 < attackers[side].size(); side = 1 - side, ++length) {
        const Pos from = attackers[side][length / 2];
        const KOMAINF koma = k.Board[from];
        sequence[length] = Te(from, target, koma, Kyokumen::PromateJudge(from, target, koma, side));
    }
    return -qdfs(opponent, 0, sequence.first(length), k);
}

int CaptureExchange::qdfs(int sengo, int idx, std::span<const Te> moves, Kyokumen& k) {
    if (idx >= std::ssize(moves)) return 0;

    Te te = moves[idx];
    // `Back` needs the captured piece to restore it, and the gain below counts it.
    te.capure = k.Move(sengo, te);
    const int gain = PieceValues::worth(te.capure) + PieceValues::worth(te.komaAfter()) - PieceValues::worth(te.koma);
    const int rest = qdfs(1 - sengo, idx + 1, moves, k);
    k.Back(sengo, te);
    // A side may decline to capture, so a losing line counts 0. Taking a piece worth 1 and then
    // losing one worth 3 gives 1 - 3 = -2, hence 0; taking one worth 5 instead gives 2.
    return std::max(gain - rest, 0);
}

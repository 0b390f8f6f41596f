/*
 * Replays a collection of games and counts, for each position key, the moves played there. Side
 * 1's moves are stored reversed, so both sides share one form, and they are turned back on lookup.
 * Lookups find nothing until `GenerateHashMap` has run, and it must run again after the height
 * changes, because the height goes into every key.
 */
#include "engine/ai/neighbor_holder.h"

#include <algorithm>

#include "engine/core/csa1_parser.h"
#include "engine/core/kifu_check.h"
#include "runtime/files.h"

NeighborHolder::NeighborHolder() : NeighborHolder(Files::read(Files::asset(assetName)).value_or("")) {}

void NeighborHolder::GenerateHashMap() {
    hashMap.clear();
    keyGen = ZobristHashKeyGen::Instance();
    if (!keyGen) return;

    CSA1Parser parser(bookFile);
    // A game that cannot be parsed comes back as nothing and is passed over; an empty game ends
    // the loop.
    for (auto game = parser.ParseNextGame(); !game || !game->empty(); game = parser.ParseNextGame()) {
        if (game && KifuCheck::AllPossibleCheck(*game).empty()) addGame(*game);
    }
    // The counts are final only after the last game, so sorting waits until here.
    for (auto& entry : hashMap) {
        std::ranges::stable_sort(entry.second,
                                 [](const TeElem& a, const TeElem& b) { return CompareByNumAppearance(a, b) > 0; });
    }
}

void NeighborHolder::addGame(const std::vector<Te>& game) {
    Kyokumen position = Kyokumen::startPosition();
    // The last entry of a game is not recorded: of 5 moves, plies 0 to 3 are.
    for (int ply = 0; ply + 1 < std::ssize(game); ++ply) {
        const int side = ply % 2;
        std::vector<TeElem>& recorded = hashMap[GetHashKey(position, side)];
        Te te = position.playable(game[ply]);
        // The move is played in its real orientation, so the reversal for the table has to come
        // afterwards. The key above is likewise taken before the move changes the position.
        position.Move(side, te);
        if (side == 1) te.Reverse();

        if (const auto known = std::ranges::find(recorded, te, &TeElem::te); known != recorded.end()) {
            ++known->numAppearance;
        } else {
            recorded.push_back({1, te});
        }
    }
}

// The reference points into the table and does not survive the next `GenerateHashMap`.
const std::vector<NeighborHolder::TeElem>& NeighborHolder::GetNeighbors(const Kyokumen& kyokumen, int turn) const {
    static const std::vector<TeElem> none;
    if (!keyGen) return none;
    const auto entry = hashMap.find(GetHashKey(kyokumen, turn));
    return entry == hashMap.end() ? none : entry->second;
}

// Positions sharing a key may differ beyond the referred rows, so a recorded move need not be
// playable here.
std::vector<Te> NeighborHolder::legalNeighbors(const Kyokumen& kyokumen, int turn) const {
    const std::vector<TeElem>& recorded = GetNeighbors(kyokumen, turn);
    if (recorded.empty()) return {};

    const std::vector<Te> legal = kyokumen.legalMoves(turn);
    std::vector<Te> moves;
    for (const TeElem& elem : recorded) {
        Te te = elem.te;
        if (turn == 1) te.Reverse();
        // Compares the piece after the move instead of `promote`, which the table also sets for
        // kings and pieces already promoted.
        const auto twin = std::ranges::find_if(legal, [&](const Te& move) {
            return move._from == te._from && move._to == te._to && move.koma == te.koma &&
                   move.komaAfter() == te.komaAfter();
        });
        if (twin != legal.end()) moves.push_back(*twin);
    }
    return moves;
}

std::uint64_t NeighborHolder::GetHashKey(const Kyokumen& kyokumen, int turn) const {
    return keyGen->generate(kyokumen, turn, referredHeight);
}

int NeighborHolder::CompareByNumAppearance(const TeElem& lhs, const TeElem& rhs) {
    return lhs.numAppearance - rhs.numAppearance;
}

NeighborHolder* rebuiltNeighborHolder(int height) {
    NeighborHolder* holder = NeighborHolder::Instance();
    if (holder) {
        holder->SetReferredHeight(height);
        holder->GenerateHashMap();
    }
    return holder;
}

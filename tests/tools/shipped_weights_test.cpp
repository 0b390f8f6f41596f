/*
 * Checks the shipped weights by exact entries, by a match against an all-zero table, and by
 * whether kings castle when no book helps. A short training run must keep the same fixed entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/book/opening_book_manager.h"
#include "tools/match.h"
#include "tools/weights/kp_prior.h"
#include "tools/weights/training.h"

namespace {

void expectTheFixedForm(const KpTable& table) {
    EXPECT_EQ(table[33140], 129);
    EXPECT_EQ(table[52816], -2);
    EXPECT_EQ(std::ranges::min_element(table) - table.begin(), 6910);
    EXPECT_EQ(std::ranges::max_element(table) - table.begin(), 73198);
    EXPECT_EQ(std::ranges::find_if(table, [](int weight) { return weight != 0; }) - table.begin(), 6562);
    for (int index = 0; index < kpSize; ++index) {
        // An index without a fixed weight falls back to the table's own value and so passes.
        ASSERT_EQ(table[index], fixedWeight(index).value_or(table[index])) << index;
    }
}

TEST(ShippedWeights, HaveTheFixedForm) {
    expectTheFixedForm(KP::kp());
}

TEST(ShippedWeights, BeatMaterialAlone) {
    constexpr int games = 200;
    OpeningBookManager::loadNow(JousekiData::shipped());
    const MatchScore score = playMatch({PlayerType::Cpu4}, {PlayerType::Cpu4, &KP::zeros()}, games);
    // A draw counts half: 120 wins and 40 draws of 200 give exactly 0.7.
    EXPECT_GE((score.wins + score.draws / 2.0) / games, 0.7);
}

TEST(ShippedWeights, CastleWithoutABook) {
    constexpr int games = 20;
    int castled = 0;
    for (int seed = 0; seed < games; ++seed) {
        Kyokumen position = Kyokumen::startPosition();
        // The side is read from the moved piece, so the replay needs no count of plies.
        for (const Te& te : playGame({}, {}, seed, {.maxMoves = 40}).moves) position.Move(sideOf(te.koma), te);
        for (const int side : {0, 1}) {
            const Pos king = position.kingOf(side);
            // A king counts as castled when it has at least seven ranks ahead of it and stands on
            // files 1 to 3 or 7 to 9.
            if (ranksAhead(side, king.dan) >= 7 && (king.suji <= 3 || king.suji >= 7)) ++castled;
        }
    }
    // Twenty games have 40 kings, of which 30 must have castled within the 40 moves.
    EXPECT_GE(castled, 2 * games * 3 / 4);
}

TEST(Training, KeepsTheFormAndLearnsTheBooksMoves) {
    const auto book = bookPositionsOf(parseOpenings("9g9f 1c1d"));
    const auto table = trainWeights({.rounds = 1, .gamesPerRound = 2, .stepsPerFit = 20}, book);
    expectTheFixedForm(*table);
    EXPECT_GT((*table)[kpIndex(1, 4, KyokumenUtil::Pos2Idx(4, 1))],
              (*table)[kpIndex(1, 4, KyokumenUtil::Pos2Idx(3, 1))]);
}

}  // namespace

/*
 * Checks that the shipped opening book can be looked up by its own keys, and that the shipped book
 * and game assets equal the text generated from the opening lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ai/neighbor_holder.h"
#include "engine/book/opening_book_manager.h"
#include "tests/engine/positions.h"
#include "tools/book/book_files.h"

namespace {

TEST(ShippedBook, EveryLineIsFoundAndLegal) {
    OpeningBookManager::loadNow(JousekiData::shipped());
    const OpeningBookManager book;
    std::array<int, 2> positionsOf{};
    for (const auto& [key, lines] : OpeningBookManager::bookDbDictionary) {
        int sengo = 0;
        // Parsing the key also sets sengo to the side to move, so the lookup and the counter below
        // must come after it.
        const Kyokumen position = SfenUtil::Sfen2Kyokumen(key, sengo).value();
        EXPECT_THAT(book.GetOpeningBook(position, sengo, 0), testing::SizeIs(lines.size())) << key;
        ++positionsOf[sengo];
    }
    EXPECT_THAT(positionsOf, testing::Each(testing::Ge(150)));
}

TEST(ShippedBook, IsWhatTheOpeningLinesGive) {
    const std::vector<Opening> openings = shippedOpenings();
    EXPECT_TRUE(Files::read(Files::asset(JousekiData::assetName)) == bookText(bookPositionsOf(openings)));
    EXPECT_TRUE(Files::read(Files::asset(NeighborHolder::assetName)) == gameFileText(openings));
}

TEST(OpeningLines, MergeTranspositionsAndRefuseIllegalMoves) {
    // The first two text lines form one game and the line after the # another. Their eight
    // positions to move from share the start and the one after 7g7f, 3c3d and 2g2f, which leaves
    // six; the latter is fourth and holds both 8c8d and 4c4d.
    const auto positions = bookPositionsOf(parseOpenings("7g7f 3c3d\n2g2f 8c8d\n# another\n2g2f 3c3d 7g7f 4c4d\n"));
    ASSERT_EQ(positions.size(), 6U);
    EXPECT_EQ(positions[3].moves.size(), 2U);
    EXPECT_THROW(parseOpenings("7g7f 7f7e"), CommandError);
}

}  // namespace

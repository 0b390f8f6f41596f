/*
 * Checks which lines the book returns for the start position with either side to move. Book data
 * is a flat list of strings: a key, then the move lines that belong to it. The tests feed such
 * lists in directly, from a file or through a simulated host, and step the world so that a loading
 * routine can go on.
 */
#include <gmock/gmock.h>

#include "engine/book/opening_book_manager.h"
#include "tests/engine/positions.h"
#include "tests/engine/test_files.h"
#include "tests/support/world_test.h"

namespace {

const Kyokumen start = Kyokumen::startPosition();
const std::string firstKey = "sfen " + SfenUtil::Kyokumen2Sfen(start, 0);
const std::string secondKey = "sfen " + SfenUtil::Kyokumen2Sfen(start, 1);

class OpeningBook : public WorldTest {
protected:
    // Joins the first move of each line found, so an empty string means the book has nothing for
    // that side.
    std::string bookMoves(int sengo) const {
        std::vector<Te> moves;
        for (const auto& line : book.GetOpeningBook(start, sengo, 0)) moves.push_back(line[0]);
        return textOf(moves);
    }

    OpeningBookManager& book = World::add<OpeningBookManager>();
    ScratchFolder folder;
};

TEST_F(OpeningBook, JoinsTheAssetsInOrder) {
    // Entries run on across assets: the first ends on a bare key, and the second's opening line,
    // 3c3d 7g7f, becomes that key's.
    OpeningBookManager::loadNow({{{firstKey, "7g7f 3c3d", secondKey + " 1", "8c8d 2g2f", secondKey}},
                                 {{"3c3d 7g7f", firstKey, "2g2f 8c8d 0 32", "1a1b 7g7f"}}});
    EXPECT_EQ(bookMoves(0), "7g7f 2g2f");
    EXPECT_EQ(bookMoves(1), "3c3d");
    // Pos counts ranks from the bottom and files from the left, so 3c is {7, 7} and 3d is {6, 7}.
    EXPECT_EQ(book.GetOpeningBook(start, 0, 99).at(0)[1], Te({7, 7}, {6, 7}, EFU, false));
}

TEST_F(OpeningBook, LoadsInSlices) {
    JousekiData asset{{firstKey}};
    asset.bookDB.resize(151, "7g7f 3c3d");
    asset.bookDB.insert(asset.bookDB.end(), {secondKey, "3c3d 7g7f"});

    const RoutineHandle loading = book.startRoutine(OpeningBookManager::load({asset}));
    EXPECT_NE(bookMoves(0), "");
    EXPECT_EQ(bookMoves(1), "");
    step(2);
    EXPECT_EQ(bookMoves(1), "3c3d");
    EXPECT_FALSE(loading.running());
}

TEST_F(OpeningBook, TheTestLoaderReadsAFileOrAnAddress) {
    book.startRoutine(book.Initialize());
    EXPECT_EQ(bookMoves(0), "7g7f");

    book.streamingAssetsPath = "http://localhost/assets";
    book.startRoutine(book.Initialize());
    step();
    EXPECT_EQ(bookMoves(0), "");
    host.answer(firstKey + "\r\n5g5f 3c3d");
    step(2);
    EXPECT_EQ(bookMoves(0), "5g5f");
}

TEST_F(OpeningBook, TheDumpTurnsTheSecondPlayersEntries) {
    // Turning the board maps file and rank n to 10 - n, so 7g7f, or 7776 in digits, is dumped as
    // 3334.
    const std::string text = firstKey + "\r\n7g7f 3c3d\r\n" + secondKey + "\r\n7g7f";
    ASSERT_TRUE(Files::write(folder.path / "bookDB_csvTest.csv", text));
    book.streamingAssetsPath = folder.path;
    book.Test();
    step(4);
    EXPECT_EQ(Files::read(folder.path / "_DebugObject/Jouseki.txt"),
              text + firstKey + "\r\n7g7f 3c3d\r\n" + firstKey + "\r\n3334\r\n\n");
}

}  // namespace

#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/book/jouseki_data.h"
#include "engine/core/kyokumen.h"
#include "engine/core/te.h"
#include "runtime/component.h"
#include "runtime/files.h"
#include "runtime/routine.h"

/// The opening book. There is one for the whole run; this component is the scene's handle on it.
class OpeningBookManager : public Component {
public:
    /// The book move, and the expected reply as read against the same position.
    using BookLine = std::array<Te, 2>;

    /// From a position's SFEN text to its book lines.
    static inline std::unordered_map<std::string, std::vector<std::string>> bookDbDictionary;

    /// Replaces the book with `assets`, over several frames. A look-up meanwhile sees the entries stored so far.
    static Routine load(std::vector<JousekiData> assets);
    /// The same in one call, for programs without a frame loop.
    static void loadNow(std::vector<JousekiData> assets);

    /// The lines for the position, in book order, less those whose move is not legal. The turn count has no effect.
    std::vector<BookLine> GetOpeningBook(const Kyokumen& kyokumen, int sengo, int turnCount) const;
    /// The move that a computer side plays from the book: that of one of the first two of `lines`, at random.
    /// `lines` must not be empty.
    static Te playedMove(const std::vector<BookLine>& lines);

    // Developer tools. They read "bookDB_csvTest.csv", whose lines end in "\r\n".

    /// Replaces the book with the test file's.
    Routine Initialize();
    /// Empties the book, and dumps the test file followed by its entries as side 0 would see them.
    void Test();
    /// Replaces the dump file, "_DebugObject/Jouseki.txt" in the data folder. A failure is logged as well.
    static bool TextSave(const std::string& txt);

    /// The folder of the test file, or its web address.
    std::string streamingAssetsPath = Files::asset("book").string();

private:
    Routine InitializeTest();
    RoutineOf<std::optional<std::string>> readTestFile(bool logProgress) const;
};

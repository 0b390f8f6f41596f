// Whatever a reader accepts of a damaged text must be safe to play on. The sanitizer build gives these their full bite.

#include <gtest/gtest.h>

#include "engine/ai/evaluation.h"
#include "engine/book/opening_book_manager.h"
#include "engine/core/board_data.h"
#include "engine/core/kifu_check.h"
#include "engine/core/move_string.h"
#include "engine/core/zobrist_keys.h"
#include "engine/devtools/checkmate_filter.h"
#include "engine/mate/pns_solver.h"
#include "tests/engine/positions.h"

namespace {

constexpr int attempts = 4000;
constexpr std::string_view sfen = "l6nl/5+P1gk/2np1S3/p1p4Pp/3P2Sp1/1PPb2P1P/P5GS1/R8/LN4bKL w RGgsn5p 1";
constexpr std::string_view game = "7776FU3334FU8822UM3122GI0055KA0033KA5533UM2133KE";

int below(std::size_t limit) {
    return Random::range(0, static_cast<int>(limit));
}

// Makes one or more small edits: of eight kinds five overwrite a letter, and one each inserts,
// erases or cuts the rest off. A cut at position 0 leaves nothing, and the loop then ends because
// an empty text has no position to pick.
std::string damaged(std::string_view original) {
    std::string text(original);
    for (int edits = Random::range(1, 4); edits > 0 && !text.empty(); --edits) {
        const int at = below(text.size());
        // Three letters in four are taken from the original, so that much of the damage still
        // looks like the format and gets past a reader's first checks. The rest can be any byte.
        const char letter = below(4) == 0 ? static_cast<char>(below(256)) : original[below(original.size())];
        const int kind = below(8);
        if (kind < 5) text[at] = letter;
        if (kind == 5) text.insert(at, 1, letter);
        if (kind == 6) text.erase(at, 1);
        if (kind == 7) text.resize(at);
    }
    return text;
}

// Puts a position through the move generator, the scorer, the move text, the keys and the mate
// solver. Both sides get their turn, whichever the text named, as a position may be sound for one
// side only.
void expectPlayable(const Kyokumen& given) {
    // Built once, as this function runs for each accepted text out of thousands.
    static const ZobristKeys keys;
    Kyokumen position = given;
    for (const int sengo : {0, 1}) {
        const std::vector<Te> moves = position.legalMoves(sengo);
        const MoveScorer scorer(position, KP::zeros());
        for (const Te& te : moves) scorer.scoreAfter(te);
        if (!moves.empty()) moves.front().Print(sengo, moves, {});
        keys.generateByFullState(position, sengo);
        PNSSolver().ComputeCheckmate(sengo, position, 3);
        // The solver and the others work on `position` and must leave it as they found it. The
        // comparison comes after each side, so a leftover change is not carried into the next
        // round.
        ASSERT_EQ(position, given);
    }
}

/// `tryText` answers whether its reader took the text. Both answers must occur.
template <class TryText>
void damageRepeatedly(std::string_view original, TryText tryText) {
    // The fixed seed gives the same damaged texts in each run, so a failure can be repeated.
    Random::seed(1);
    int accepted = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::string text = damaged(original);
        // Adds the damaged text to the message of a failure inside `tryText`, which would
        // otherwise not show what was read.
        SCOPED_TRACE(text);
        if (tryText(text)) ++accepted;
    }
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, attempts);
}

TEST(DamagedText, Sfen) {
    damageRepeatedly(sfen, [](const std::string& text) {
        int sengo = 0;
        const auto position = SfenUtil::Sfen2Kyokumen(text, sengo);
        if (position) expectPlayable(*position);
        return position.has_value();
    });
}

TEST(DamagedText, BoardData) {
    damageRepeatedly(BoardData::write(positionOf(sfen)), [](const std::string& text) {
        Kyokumen position;
        // A refused text leaves nothing worth testing, so the position is used only when `read`
        // reports success.
        const bool accepted = BoardData::read(text, position);
        if (accepted) expectPlayable(position);
        return accepted;
    });
}

TEST(DamagedText, MoveString) {
    damageRepeatedly(game, [](const std::string& text) {
        const auto moves = MoveString::StringToKifu(text);
        // The reader alone lets squares off the board through. The moves may be played only after
        // the shape check, which ensures that each has a real origin and target.
        if (!moves || !KifuCheck::AllPossibleCheck(*moves).empty()) return false;
        Kyokumen position = Kyokumen::startPosition();
        // The shape check does not apply the rules of movement, so the board reached here may be
        // one that no real game produces, even one without a king. It must be playable all the
        // same.
        for (int ply = 0; ply < std::ssize(*moves); ++ply) position.Move(ply % 2, (*moves)[ply]);
        expectPlayable(position);
        return true;
    });
}

TEST(DamagedText, MateList) {
    const KifuData record{.kifu = MoveString::StringToKifu(game).value()};
    // The recorded game has 8 moves, so the starts 130 and -6 lie outside it. The list is well
    // formed nevertheless, and it is `Extract` that has to cope with such starts.
    damageRepeatedly("1_4_3,2_130_3,3_-6_1", [&](const std::string& text) {
        const auto listed = record.withCheckmates(text);
        // A refused list passes at once; an accepted one must yield no mate, however its numbers
        // were changed.
        EXPECT_TRUE(!listed || CheckmateFilter::Extract(*listed, true).empty());
        return listed.has_value();
    });
}

TEST(DamagedText, BookLine) {
    const Kyokumen position = positionOf(sfen);
    const std::vector<Te> legal = position.legalMoves(1);
    damageRepeatedly("3i2h+ P*5e 0 32", [&](const std::string& text) {
        // The book holds a single position, with the damaged text as its line. The key names side
        // 1 to move, as do the legal moves above and the lookup below.
        OpeningBookManager::loadNow({{{"sfen " + SfenUtil::Kyokumen2Sfen(position, 1), text}}});
        const auto lines = OpeningBookManager().GetOpeningBook(position, 1, 0);
        // A line may break off early, but the first move it offers has to be one that can be
        // played here. A text that leaves no line counts as refused.
        for (const auto& line : lines) EXPECT_NE(std::ranges::find(legal, line[0]), legal.end());
        return !lines.empty();
    });
}

}  // namespace

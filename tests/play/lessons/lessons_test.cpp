/*
 * Compares the lesson records with their messages, and checks that the stepper stays within a
 * lesson's moves.
 */
#include "play/lessons/joseki_learn.h"
#include "play/lessons/lesson_table.h"
#include "runtime/text_fields.h"
#include "tests/play/board/board_test.h"

namespace {

using Lessons = BoardTest<JosekiLearn>;

/// A message that begins with a move must name the mover and, unless it says "the same", the square.
TEST_F(Lessons, EachMessageStandsBesideTheMoveThatItNames) {
    const std::array<std::string, 9> ranks{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (int slot = 0; slot < 4; ++slot) {
        const KifuData lesson = LessonTable::KifuLoad(slot).value();
        const auto messages = TextFields::split(lesson.string02, '_');
        // The first message belongs to the position at int01 and one more follows for each later
        // move, hence the extra one.
        ASSERT_EQ(std::ssize(messages), lesson.count - lesson.int01 + 1);
        for (int turn = lesson.int01; turn < lesson.count; ++turn) {
            const std::string& message = messages[turn - lesson.int01 + 1];
            if (!message.starts_with("▲") && !message.starts_with("△")) continue;
            const Pos to = lesson.kifu[turn]._to;
            const std::string digits = KyokumenUtil::squareDigits(to);
            const bool same = turn > 0 && to == lesson.kifu[turn - 1]._to;
            // The rank digit is turned into its kanji: "76" gives 7六.
            const std::string square = same ? "同" : digits[0] + ranks[digits[1] - '1'];
            EXPECT_THAT(message, testing::StartsWith((turn % 2 == 0 ? "▲" : "△") + square));
        }
    }
}

TEST_F(Lessons, ALessonCannotRunPastItsRecord) {
    JosekiLearn::kifuData = LessonTable::KifuLoad(1);
    // The count is made too large on purpose; stepping must still stop at the 13 moves that the
    // record holds.
    JosekiLearn::kifuData->count = 500;
    screen = &World::add<JosekiLearn>();
    step();
    screen->stepper.SkipToTurn(400);
    screen->stepper.NextTurn();
    EXPECT_EQ(text("kifuPlayContents.kifuPlayTurnText"), "13 / 13");
}

}  // namespace

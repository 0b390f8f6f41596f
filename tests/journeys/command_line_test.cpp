/*
 * Runs the game's programs with wrong arguments or without a usable display, and compares the exit
 * status and the words they print. The launcher given to `answerOf` sets the environment, so that
 * the outcome does not hang on the display of the machine that runs the tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/program_answer.h"

namespace {

/// Without a display, as on a machine that has none.
ProgramAnswer answerWithoutDisplay(const std::string& program, const std::string& arguments) {
    // QT_QPA_PLATFORM goes too, because a value such as `offscreen` would let Qt start without any
    // display.
    return answerOf(program, arguments, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
}

TEST(CommandLine, AMistakeGetsAnAnswerThatSaysWhatToDo) {
    // For a mistake the driver ends with 2 and the game with 1. The highest seed is 2^64 - 1, the
    // largest unsigned 64-bit number.
    const struct {
        const char* program;
        const char* arguments;
        int status;
        const char* said;
    } cases[] = {
        {"marrowgate-drive", "--seed abc", 2,
         "marrowgate-drive: --seed takes a whole number from 0 to 18446744073709551615, not \"abc\"\n"},
        {"marrowgate-drive", "--scene Titel", 2,
         "marrowgate-drive: There is no scene named Titel; the scenes are Main, Title,"},
        // The scene is checked before the display is looked for.
        {"marrowgate", "--scene Titel", 1, "marrowgate: There is no scene named Titel; the scenes are Main, Title,"},
        {"marrowgate", "", 1,
         "marrowgate: the game needs a display, and neither DISPLAY nor WAYLAND_DISPLAY names one"},
        // Before it builds anything.
        {"../../scripts/play", "", 1, "scripts/play: the game needs a display"},
    };
    for (const auto& mistake : cases) {
        const ProgramAnswer answer = answerWithoutDisplay(mistake.program, mistake.arguments);
        EXPECT_EQ(answer.status, mistake.status) << mistake.program << ' ' << mistake.arguments;
        // Only the beginning is compared, so the list of scenes may grow, but nothing may be
        // printed before the message.
        EXPECT_THAT(answer.said, testing::StartsWith(mistake.said)) << mistake.program << ' ' << mistake.arguments;
    }
}

TEST(CommandLine, ADisplayThatDoesNotAnswerIsSaidToBeUnreachable) {
    // Each launcher leaves just one of the three variables set, and the message has to name that
    // one.
    const struct {
        const char* launcher;
        const char* said;
    } cases[] = {
        {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4999",
         "marrowgate: the display cannot be reached: DISPLAY=:4999 does not answer"},
        {"env -u WAYLAND_DISPLAY -u DISPLAY QT_QPA_PLATFORM=xcb",
         "marrowgate: the display cannot be reached: QT_QPA_PLATFORM=xcb opens none"},
    };
    for (const auto& display : cases) {
        const ProgramAnswer answer = answerOf("marrowgate", "", display.launcher);
        EXPECT_EQ(answer.status, 1) << display.launcher;
        EXPECT_THAT(answer.said, testing::HasSubstr(display.said)) << display.launcher;
        // Qt's own message about a platform plugin that fails advises reinstalling the
        // application, which would not help against an unreachable display.
        EXPECT_THAT(answer.said, testing::Not(testing::HasSubstr("Reinstalling"))) << display.launcher;
    }
}

TEST(CommandLine, TheHelpNamesTheScenesAndNeedsNoDisplay) {
    const ProgramAnswer help = answerWithoutDisplay("marrowgate", "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.said, testing::HasSubstr("instead of the title menu: Main, Title,"));
}

}  // namespace

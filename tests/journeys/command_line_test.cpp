#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Answer {
    int status;
    std::string said;
};

/// Runs a program beside this one without a display, with standard error joined to standard output.
Answer answerOf(const std::string& program, const std::string& arguments) {
    const auto path = std::filesystem::canonical("/proc/self/exe").parent_path() / program;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + path.string() + "' " +
                                arguments + " 2>&1 </dev/null";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string said;
    for (int letter; (letter = std::fgetc(pipe.get())) != EOF;) said += static_cast<char>(letter);
    const int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

TEST(CommandLine, AMistakeGetsAnAnswerThatSaysWhatToDo) {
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
    };
    for (const auto& mistake : cases) {
        const Answer answer = answerOf(mistake.program, mistake.arguments);
        EXPECT_EQ(answer.status, mistake.status) << mistake.program << ' ' << mistake.arguments;
        EXPECT_THAT(answer.said, testing::StartsWith(mistake.said)) << mistake.program << ' ' << mistake.arguments;
    }
}

TEST(CommandLine, TheHelpNamesTheScenesAndNeedsNoDisplay) {
    const Answer help = answerOf("marrowgate", "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.said, testing::HasSubstr("instead of the title menu: Main, Title,"));
}

}  // namespace

// How the game's own program ends while a change waits that the disk would not take.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "runtime/files.h"
#include "tests/support/system_faults.h"

namespace {

using namespace std::chrono_literals;

/// The game, on a data folder of its own, whose stderr and stdout are read here.
class RunningGame {
public:
    explicit RunningGame(const std::filesystem::path& folder) {
        const std::string program = std::filesystem::canonical("/proc/self/exe").parent_path() / "marrowgate";
        // A server at which nothing answers, so that the game keeps no database in the full folder.
        std::vector<std::string> arguments{program, "--data", folder, "--server", "http://127.0.0.1:1"};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> settings{"QT_QPA_PLATFORM=offscreen"};
        for (char** each = environ; *each; ++each) {
            if (!std::string_view(*each).starts_with("QT_QPA_PLATFORM=")) settings.emplace_back(*each);
        }
        std::vector<char*> environment;
        for (std::string& setting : settings) environment.push_back(setting.data());
        environment.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int failure = posix_spawn(&process_, argv[0], &actions, nullptr, argv.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        said_ = ends[0];
        if (failure != 0) throw std::runtime_error("Could not start " + program);
    }

    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    ~RunningGame() {
        if (process_ != 0) {
            ::kill(process_, SIGKILL);
            waitpid(process_, nullptr, 0);
        }
        close(said_);
    }

    /// Reads what the game says until it has said `words`, or until `patience` is spent; whether it said them.
    bool awaitSaying(const std::string& words, std::chrono::milliseconds patience) {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (text_.find(words) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left <= 0ms || !readSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }

    /// Sends `signal` and waits for the game to end; its exit status, or -1 when a signal ended it.
    int endWith(int signal) {
        ::kill(process_, signal);
        while (readSome(-1)) {
        }
        int status = 0;
        waitpid(std::exchange(process_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& said() const { return text_; }

private:
    /// False at the end of what the game says, or when nothing came in `waitMs`.
    bool readSome(int waitMs) {
        pollfd ready{.fd = said_, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, waitMs) <= 0) return false;
        char buffer[4096];
        const ssize_t got = read(said_, buffer, sizeof buffer);
        if (got <= 0) return false;
        text_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t process_ = 0;
    int said_ = -1;
    std::string text_;
};

/// Ended from outside, as by the system's shutdown, with a change that the full disk refused: the game tries it once
/// more, says in its log that it may be lost, and whoever ended it hears of that in the exit status.
TEST(GameEnd, ASignalWithAChangeThatTheDiskRefusedEndsInAFailureThatIsLogged) {
    char pattern[] = "/tmp/marrowgate-end-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    ASSERT_TRUE(Files::write(folder / "preferences.json", R"({"StageClear": 3})"));
    if (!SystemFaults::fillADiskOver(folder)) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    const auto unmount = [](const std::filesystem::path* disk) {
        umount2(disk->c_str(), MNT_DETACH);
        std::filesystem::remove_all(*disk);
    };
    const std::unique_ptr<const std::filesystem::path, decltype(unmount)> disk(&folder, unmount);

    RunningGame game(folder);
    // The start writes to the store, which the full disk refuses.
    ASSERT_TRUE(game.awaitSaying("No space left on device", 60s)) << game.said();
    EXPECT_EQ(game.endWith(SIGTERM), 1) << game.said();
    EXPECT_THAT(game.said(), testing::HasSubstr("The game ended with a change that the disk did not take or confirm"));
}

/// Ended from outside while the store still opens, as a shutdown right after the player started the game: it ends as
/// one ended later does, with its last save, rather than by the signal.
TEST(GameEnd, ASignalWhileTheStoreOpensEndsTheGameAsItWouldLater) {
    char pattern[] = "/tmp/marrowgate-end-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    // So many values that reading them takes a while.
    std::string store = "{";
    for (int value = 0; value < 400'000; ++value) store += "\"Value" + std::to_string(value) + "\": 1,\n";
    ASSERT_TRUE(Files::write(folder / "preferences.json", store + "\"StageClear\": 3}"));

    RunningGame game(folder);
    // The store locks its folder before it reads.
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!std::filesystem::exists(folder / "lock") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(game.endWith(SIGTERM), 0) << game.said();
    std::filesystem::remove_all(folder);
}

}  // namespace

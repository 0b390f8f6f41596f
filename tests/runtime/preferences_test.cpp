#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "runtime/files.h"
#include "tests/support/world_test.h"

namespace {

using Preferences::OpenResult;

class Store : public WorldTest {
protected:
    ~Store() override { std::filesystem::remove_all(folder); }

    /// Runs `body` as a second process, which never returns to the test.
    static pid_t inOtherProcess(const std::function<int()>& body) {
        const pid_t child = fork();
        if (child == 0) _exit(body());
        return child;
    }

    const std::filesystem::path folder = testing::TempDir() + "marrowgate-store-" + std::to_string(getpid());
};

TEST_F(Store, SavesAChangeByItselfWithinASecond) {
    Preferences::open(folder);
    Preferences::setString("name", "詰\n\"");
    Preferences::setFloat("whole", 2);
    wait(1);
    Preferences::open(folder);
    EXPECT_EQ(Preferences::getString("name"), "詰\n\"");
    EXPECT_EQ(Preferences::getFloat("whole"), 2);
    EXPECT_EQ(Preferences::getInt("whole", 7), 7);
}

TEST_F(Store, SetsAnUnreadableFileAside) {
    ASSERT_TRUE(Files::write(folder / "preferences.json", "{\"StageClear\": 4"));
    ASSERT_EQ(Preferences::open(folder), OpenResult::Opened);
    Preferences::setInt("StageClear", 1);
    Preferences::save();
    EXPECT_EQ(Files::read(folder / "preferences.json.unreadable-1"), "{\"StageClear\": 4");
}

TEST_F(Store, RefusesASecondGame) {
    Preferences::open(folder);
    int status = 0;
    waitpid(inOtherProcess([this] { return Preferences::open(folder) == OpenResult::InUse; }), &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(Store, KeepsEverySaveThroughAKill) {
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = inOtherProcess([&] {
            Preferences::open(folder);
            Preferences::setString("padding", std::string(200'000, 'x'));
            for (int count = Preferences::getInt("count") + 1;; ++count) {
                Preferences::setInt("count", count);
                Preferences::save();
                if (write(ends[1], &count, sizeof count) < 0) return 1;
            }
        });
        close(ends[1]);
        int saved = 0;
        ASSERT_GT(read(ends[0], &saved, sizeof saved), 0);
        usleep(round * 700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) continue;
        close(ends[0]);

        Preferences::open(folder);
        EXPECT_GE(Preferences::getInt("count"), saved);
        Preferences::close();
    }
}

}  // namespace

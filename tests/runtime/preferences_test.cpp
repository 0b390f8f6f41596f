#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "runtime/files.h"
#include "runtime/recovery.h"
#include "tests/support/world_test.h"

namespace {

using nlohmann::json;
using Preferences::OpenResult;
using testing::ElementsAre;
using Kind = Recovery::Finding::Kind;

class Store : public WorldTest {
protected:
    ~Store() override {
        Recovery::forget();
        std::filesystem::remove_all(folder);
    }

    /// Runs `body` as a second process, which never returns to the test.
    static pid_t inOtherProcess(const std::function<int()>& body) {
        const pid_t child = fork();
        if (child == 0) _exit(body());
        return child;
    }

    std::optional<json> stored(const std::string& name) const {
        const json read = json::parse(Files::read(folder / name).value_or(""), nullptr, false);
        if (!read.is_object()) return std::nullopt;
        return read;
    }

    /// Changes the first `from` in `file` to `to`, as damage that leaves the text whole would, and gives what is
    /// written then; nothing where `from` is not there.
    static std::optional<std::string> alter(const std::filesystem::path& file, std::string_view from,
                                            std::string_view to) {
        std::string text = Files::read(file).value_or("");
        const std::size_t at = text.find(from);
        if (at == std::string::npos) return std::nullopt;
        text.replace(at, from.size(), to);
        if (!Files::write(file, text)) return std::nullopt;
        return text;
    }

    /// Saves each of `stages` as the progress in turn, and closes the store.
    static void saveStages(std::initializer_list<int> stages) {
        for (const int stage : stages) {
            Preferences::setInt("StageClear", stage);
            Preferences::save();
        }
        Preferences::close();
    }

    const std::filesystem::path folder = testing::TempDir() + "marrowgate-store-" + std::to_string(getpid());
    const std::filesystem::path main = folder / "preferences.json";
    const std::filesystem::path backup = folder / "preferences.json.backup";
};

TEST_F(Store, SavesAChangeByItselfWithinASecond) {
    Preferences::open(folder);
    Preferences::setString("name", "詰\n\"");
    Preferences::setFloat("whole", 2);
    wait(1);
    Preferences::open(folder);
    EXPECT_EQ(Preferences::getString("name"), "詰\n\"");
    EXPECT_EQ(Preferences::getFloat("whole"), 2);
    EXPECT_EQ(Preferences::getInt("whole", 7), 2);
    EXPECT_TRUE(Recovery::findings().empty());
}

TEST_F(Store, ARealReadsAsAnIntegerOnlyWhenItIsOne) {
    ASSERT_TRUE(Files::write(main, R"({"whole": 120.0, "part": 120.5, "huge": 3e9, "negative": -4.0})"));
    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("whole", -1), 120);
    EXPECT_EQ(Preferences::getInt("part", -1), -1);
    EXPECT_EQ(Preferences::getInt("huge", -1), -1);
    EXPECT_EQ(Preferences::getInt("negative"), -4);
    EXPECT_TRUE(Recovery::findings().empty());
}

struct Alteration {
    const char* name;
    /// Found in the file as the game writes it, and changed in place; the text stays whole JSON.
    std::string from, to;
};

/// A change that leaves the text whole is found by the file's digest: the previous save is the base, and of the changed
/// file only the keys that the backup lacks are kept.
TEST_F(Store, AFileThatItsDigestDoesNotMatchGivesWayToTheBackup) {
    const Alteration alterations[]{
        {"KeyLetter", "\"GenerateIdKeySave\"", "\"GenerateIdKeySavf\""},
        {"Digit", "\"StageClear\": 6", "\"StageClear\": 7"},
        {"TextLetter", "\"abc\"", "\"abd\""},
        {"Digest", "\"#crc32\": \"", "\"#crc32\": \"0"},
    };
    for (const Alteration& alteration : alterations) {
        Preferences::open(folder);
        Preferences::setString("GenerateIdKeySave", "abc");
        Preferences::setInt("StageClear", 5);
        Preferences::save();
        Preferences::setInt("StageClear", 6);
        Preferences::setInt("TotalLoginSave", 2);
        Preferences::save();
        Preferences::close();
        const std::optional<std::string> text = alter(main, alteration.from, alteration.to);
        ASSERT_TRUE(text) << alteration.name;

        ASSERT_EQ(Preferences::open(folder), OpenResult::Opened) << alteration.name;
        EXPECT_EQ(Preferences::getString("GenerateIdKeySave"), "abc") << alteration.name;
        EXPECT_EQ(Preferences::getInt("StageClear"), 5) << alteration.name;
        EXPECT_EQ(Preferences::getInt("TotalLoginSave"), 2) << alteration.name;
        EXPECT_FALSE(Preferences::has("#crc32")) << alteration.name;
        EXPECT_EQ(Files::read(folder / "preferences.json.unreadable-1"), *text) << alteration.name;
        ASSERT_EQ(Recovery::findings().size(), 1) << alteration.name;
        const Recovery::Finding& finding = Recovery::findings()[0];
        EXPECT_EQ(finding.kind, Kind::SavedValues) << alteration.name;
        EXPECT_TRUE(finding.fromBackup) << alteration.name;
        EXPECT_EQ(finding.keptAs, "preferences.json.unreadable-1") << alteration.name;

        // What was recovered is written with its digest, and reads as sound.
        Preferences::close();
        Recovery::forget();
        Preferences::open(folder);
        EXPECT_EQ(Preferences::getInt("StageClear"), 5) << alteration.name;
        EXPECT_TRUE(Recovery::findings().empty()) << alteration.name;
        Preferences::close();
        std::filesystem::remove_all(folder);
    }
}

TEST_F(Store, AnAlteredFileWithoutASoundBackupKeepsAllItsValues) {
    Preferences::open(folder);
    saveStages({6});
    std::filesystem::remove(backup);
    ASSERT_TRUE(alter(main, "6", "7"));

    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 7);
    ASSERT_EQ(Recovery::findings().size(), 1);
    EXPECT_EQ(Recovery::findings()[0].kind, Kind::SavedValues);
    EXPECT_FALSE(Recovery::findings()[0].fromBackup);
    EXPECT_EQ(Recovery::findings()[0].keptAs, "preferences.json.unreadable-1");
}

TEST_F(Store, AnAlteredBackupIsSetAside) {
    Preferences::open(folder);
    saveStages({5, 6});
    const std::optional<std::string> text = alter(backup, "5", "4");
    ASSERT_TRUE(text);

    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 6);
    ASSERT_EQ(Recovery::findings().size(), 1);
    EXPECT_EQ(Recovery::findings()[0].kind, Kind::Backup);
    EXPECT_EQ(Files::read(folder / "preferences.json.backup.unreadable-1"), *text);
    Preferences::setInt("StageClear", 7);
    Preferences::save();
    EXPECT_EQ(stored("preferences.json.backup").value()["StageClear"], 6);
}

/// A file that an earlier version wrote has no digest, and reads as it stands.
TEST_F(Store, AFileWithoutADigestIsReadAsItStands) {
    ASSERT_TRUE(Files::write(main, "{\n\t\"StageClear\": 7\n}"));
    ASSERT_TRUE(Files::write(backup, "{\n\t\"StageClear\": 6\n}"));
    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 7);
    EXPECT_TRUE(Recovery::findings().empty());
}

TEST_F(Store, TheFileThatASaveReplacesStaysAsTheBackup) {
    Preferences::open(folder);
    for (int count = 1; count <= 3; ++count) {
        Preferences::setInt("count", count);
        Preferences::save();
        EXPECT_EQ(stored("preferences.json").value()["count"], count);
        // The first save has nothing to replace, so its backup is a copy of itself.
        EXPECT_EQ(stored("preferences.json.backup").value()["count"], std::max(count - 1, 1));
    }
}

TEST_F(Store, KeepsWhatCanBeReadTakesTheRestFromTheBackupAndSetsTheDamagedFileAside) {
    const std::string damaged =
        "{\n\t\"GenerateIdKeySave\": \"abc\",\n\t\"SakinSave\": 99999999999999,\n"
        "\t\"StageClear\": {\"x\": 1},\n\t\"UserKifuSave1\": \"\xff\",\n\t\"UserKifuSave2\": \"ok\"";
    ASSERT_TRUE(Files::write(main, damaged));
    ASSERT_TRUE(Files::write(backup, R"({"StageClear": 8, "TotalLoginSave": 3, "UserKifuSave2": "old"})"));
    ASSERT_EQ(Preferences::open(folder), OpenResult::Opened);

    EXPECT_EQ(Preferences::getString("GenerateIdKeySave"), "abc");
    EXPECT_EQ(Preferences::getInt("SakinSave", -1), -1);
    EXPECT_EQ(Preferences::getInt("StageClear"), 8);
    EXPECT_EQ(Preferences::getInt("TotalLoginSave"), 3);
    EXPECT_EQ(Preferences::getString("UserKifuSave2"), "ok");
    EXPECT_FALSE(Preferences::has("UserKifuSave1"));
    EXPECT_EQ(Files::read(folder / "preferences.json.unreadable-1"), damaged);

    ASSERT_EQ(Recovery::findings().size(), 1);
    const Recovery::Finding& finding = Recovery::findings()[0];
    EXPECT_EQ(finding.kind, Kind::SavedValues);
    EXPECT_THAT(finding.lost, ElementsAre("SakinSave", "UserKifuSave1"));
    EXPECT_TRUE(finding.fromBackup);
    EXPECT_FALSE(finding.startsAfresh);
    EXPECT_EQ(finding.keptAs, "preferences.json.unreadable-1");

    // What was recovered is whole on the disk at once.
    EXPECT_EQ(stored("preferences.json").value()["StageClear"], 8);
    EXPECT_EQ(stored("preferences.json.backup").value()["StageClear"], 8);
}

TEST_F(Store, ADamagedBackupIsSetAsideAndMadeAgain) {
    Preferences::open(folder);
    Preferences::setInt("StageClear", 4);
    Preferences::save();
    Preferences::close();
    std::filesystem::remove(backup);
    std::filesystem::create_directory(backup);

    ASSERT_EQ(Preferences::open(folder), OpenResult::Opened);
    EXPECT_EQ(Preferences::getInt("StageClear"), 4);
    ASSERT_EQ(Recovery::findings().size(), 1);
    EXPECT_EQ(Recovery::findings()[0].kind, Kind::Backup);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "preferences.json.backup.unreadable-1"));
    Preferences::setInt("StageClear", 5);
    Preferences::save();
    EXPECT_EQ(stored("preferences.json.backup").value()["StageClear"], 4);
}

TEST_F(Store, ForgottenValuesNeverComeBackFromTheBackup) {
    Preferences::open(folder);
    Preferences::setString("GenerateIdKeySave", "abc");
    Preferences::save();
    Preferences::setInt("StageClear", 4);
    Preferences::save();
    Preferences::removeAll();
    Preferences::save();
    Preferences::close();
    ASSERT_TRUE(Files::write(main, "{"));

    Preferences::open(folder);
    EXPECT_FALSE(Preferences::has("GenerateIdKeySave"));
    EXPECT_FALSE(Preferences::has("StageClear"));
}

TEST_F(Store, RefusesASecondGame) {
    Preferences::open(folder);
    int status = 0;
    waitpid(inOtherProcess([this] { return Preferences::open(folder) == OpenResult::InUse; }), &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

/// A kill at any moment of a save leaves the file whole and holding every finished save, with the backup at most one
/// save behind it; and when the file is damaged after all, the backup brings back all but the last save.
TEST_F(Store, AKillAtAnyMomentLeavesAWholeCopy) {
    std::mt19937 chance(7);
    const std::string padding(200'000, 'x');
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = inOtherProcess([&] {
            Preferences::open(folder);
            Preferences::setString("padding", padding);
            for (int count = Preferences::getInt("count") + 1;; ++count) {
                Preferences::setInt("count", count);
                Preferences::save();
                if (write(ends[1], &count, sizeof count) < 0) return 1;
            }
        });
        close(ends[1]);
        int saved = 0;
        ASSERT_GT(read(ends[0], &saved, sizeof saved), 0);
        usleep(std::uniform_int_distribution(0, 30'000)(chance));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &saved, sizeof saved) > 0) continue;
        close(ends[0]);

        const auto whole = stored("preferences.json");
        const auto copy = stored("preferences.json.backup");
        ASSERT_TRUE(whole && copy) << round;
        EXPECT_GE(whole->value("count", 0), saved) << round;
        EXPECT_GE(copy->value("count", 0), saved - 1) << round;

        const std::string text = Files::read(main).value();
        ASSERT_TRUE(Files::write(main, text.substr(0, chance() % text.size())));
        Preferences::open(folder);
        EXPECT_GE(Preferences::getInt("count"), saved - 1) << round;
        EXPECT_EQ(Preferences::getString("padding"), padding) << round;
        EXPECT_THAT(Recovery::findings(), testing::SizeIs(1)) << round;
        Preferences::close();
        Recovery::forget();
    }
}

}  // namespace

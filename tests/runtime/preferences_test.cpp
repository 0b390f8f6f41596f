#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>

#include <sys/syscall.h>

#include "runtime/files.h"
#include "runtime/frame_time.h"
#include "runtime/recovery.h"
#include "tests/support/system_faults.h"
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

    /// The player closes the notice of what start-up found.
    static void tellThePlayer() {
        Recovery::forget();
        Preferences::save();
    }

    /// Ends the game as a kill does: nothing more is written, and all that was held only in memory is gone.
    static void killTheGame() {
        Preferences::close();
        Recovery::forget();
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

/// Two saves, so that the backup holds the first: StageClear 5, and the file the second: StageClear 6 and a login.
void saveTwice() {
    Preferences::setString("GenerateIdKeySave", "abc");
    Preferences::setInt("StageClear", 5);
    Preferences::save();
    Preferences::setInt("StageClear", 6);
    Preferences::setInt("TotalLoginSave", 2);
    Preferences::save();
    Preferences::close();
}

/// A new store in an empty `folder`, nothing left to tell, saved as `saveTwice` does.
void startAfresh(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    Recovery::forget();
    Preferences::open(folder);
    saveTwice();
}

struct WholeCopyCase {
    const char* name;
    /// Damages the file, which the game has written; the backup is whole.
    std::function<void(const std::filesystem::path& main)> damage;
    /// Whether the last save is kept, or the one before.
    bool lastSave;
};

std::function<void(const std::filesystem::path&)> replaced(std::string_view from, std::string_view to) {
    return [from = std::string(from), to = std::string(to)](const std::filesystem::path& main) {
        std::string text = Files::read(main).value();
        const std::size_t at = text.find(from);
        if (at == std::string::npos) throw std::runtime_error(from + " is not in the file");
        ASSERT_TRUE(Files::write(main, text.replace(at, from.size(), to)));
    };
}

std::function<void(const std::filesystem::path&)> contents(std::string text) {
    return [text = std::move(text)](const std::filesystem::path& main) { ASSERT_TRUE(Files::write(main, text)); };
}

/// The file when it is whole and its digest matches it, otherwise the backup when it is whole: never a mixture of the
/// two, which come from different saves.
TEST_F(Store, TakesOneWholeCopy) {
    const WholeCopyCase cases[]{
        {"Sound", [](const auto&) {}, true},
        {"ChangedDigit", replaced("\"StageClear\": 6", "\"StageClear\": 5"), false},
        {"ChangedKeyLetter", replaced("\"GenerateIdKeySave\"", "\"GenerateIdKeySavf\""), false},
        {"ChangedTextLetter", replaced("\"abc\"", "\"abd\""), false},
        {"ChangedDigest", replaced("\"#crc32\": \"", "\"#crc32\": \"0"), false},
        {"DigestNameChanged", replaced("\"#crc32\"", "\"#crc31\""), false},
        {"DigestNameLostItsMark", replaced("\"#crc32\"", "\"xcrc32\""), false},
        {"DigestLost", replaced("\"#crc32\"", "\"StageClear\""), false},
        {"EmptyObject", contents("{}"), false},
        {"ObjectWithoutADigest", contents(R"({"StageClear": 9, "TotalLoginSave": 2})"), false},
        {"Truncated", [](const auto& main) { ASSERT_TRUE(Files::write(main, Files::read(main)->substr(0, 60))); },
         false},
        {"Missing", [](const auto& main) { std::filesystem::remove(main); }, false},
        {"AFolder",
         [](const auto& main) {
             std::filesystem::remove(main);
             std::filesystem::create_directory(main);
         },
         false},
    };
    for (const WholeCopyCase& test : cases) {
        SCOPED_TRACE(test.name);
        startAfresh(folder);
        test.damage(main);
        const bool missing = !std::filesystem::exists(main);
        const std::optional<std::string> damaged = Files::read(main);

        ASSERT_EQ(Preferences::open(folder), OpenResult::Opened);
        EXPECT_EQ(Preferences::getString("GenerateIdKeySave"), "abc");
        EXPECT_EQ(Preferences::getInt("StageClear"), test.lastSave ? 6 : 5);
        EXPECT_EQ(Preferences::has("TotalLoginSave"), test.lastSave);
        EXPECT_FALSE(Preferences::has("#crc32") || Preferences::has("#crc31") || Preferences::has("xcrc32"));
        if (test.lastSave) {
            EXPECT_TRUE(Recovery::findings().empty());
            continue;
        }
        ASSERT_EQ(Recovery::findings().size(), 1);
        const Recovery::Finding& finding = Recovery::findings()[0];
        EXPECT_EQ(finding.kind, missing ? Kind::BackupUsed : Kind::SavedValues);
        EXPECT_TRUE(finding.wentBack);
        EXPECT_FALSE(finding.fromBackup);
        EXPECT_TRUE(finding.lost.empty());
        EXPECT_EQ(finding.keptAs, missing ? "" : "preferences.json.unreadable-1");
        if (damaged) {
            EXPECT_EQ(Files::read(folder / "preferences.json.unreadable-1"), damaged);
        }

        // What was taken is whole on the disk, with its digest, and with what was found, which a start that is cut
        // short before the player has closed the notice leaves to the next; once closed, it reads as sound.
        const std::vector<Recovery::Finding> found = Recovery::findings();
        killTheGame();
        Preferences::open(folder);
        EXPECT_EQ(Preferences::getInt("StageClear"), 5);
        EXPECT_EQ(Recovery::findings(), found);
        tellThePlayer();
        killTheGame();
        Preferences::open(folder);
        EXPECT_EQ(Preferences::getInt("StageClear"), 5);
        EXPECT_TRUE(Recovery::findings().empty());
        Preferences::close();
    }
}

struct RefusedCopyCase {
    const char* name;
    /// Done to the file, which the game has written, before a copy is refused.
    std::function<void(const std::filesystem::path& main)> damage;
    /// The copy that the system will not let the game read.
    const char* refused;
    /// Whether the store opens on the file; otherwise it is left as it is.
    bool opens;
};

/// A copy that the system will not let the game read is no damage: the store opens on a whole file without its backup,
/// and otherwise chooses nothing and changes nothing, so that the last save is there once it may be read again.
TEST_F(Store, ACopyThatMayNotBeReadIsNoDamage) {
    const RefusedCopyCase cases[]{
        {"TheFile", [](const auto&) {}, "preferences.json", false},
        {"TheBackupOfAWholeFile", [](const auto&) {}, "preferences.json.backup", true},
        {"TheBackupOfADamagedFile", replaced("\"StageClear\": 6", "\"StageClear\": 5"), "preferences.json.backup",
         false},
        {"TheBackupOfAFileWithoutADigest", contents("{}"), "preferences.json.backup", false},
        {"TheBackupWithoutAFile", [](const auto& main) { std::filesystem::remove(main); }, "preferences.json.backup",
         false},
    };
    enum Outcome { AsItShould, CannotArrange, OtherResult, OtherValues, OtherRefusal, NotSaved };
    for (const RefusedCopyCase& test : cases) {
        SCOPED_TRACE(test.name);
        startAfresh(folder);
        test.damage(main);
        std::filesystem::permissions(folder / test.refused, std::filesystem::perms::none);
        const auto before = SystemFaults::filesIn(folder);

        int status = 0;
        waitpid(SystemFaults::inOtherProcess([&] {
                    if (!SystemFaults::becomeOrdinaryUser(folder)) return CannotArrange;
                    const OpenResult result = Preferences::open(folder);
                    if (result != (test.opens ? OpenResult::Opened : OpenResult::Unreadable)) return OtherResult;
                    if (!test.opens) {
                        const auto& [file, error] = Preferences::readRefusal();
                        if (file != folder / test.refused || error != std::errc::permission_denied) return OtherRefusal;
                        // With no file to write, nothing is saved, and nothing is written over.
                        return Preferences::save() == Preferences::SaveResult::NotWritable ? AsItShould : OtherResult;
                    }
                    if (Preferences::getInt("StageClear") != 6 || !Recovery::findings().empty()) return OtherValues;
                    Preferences::setInt("StageClear", 7);
                    return Preferences::save() == Preferences::SaveResult::Saved ? AsItShould : NotSaved;
                }),
                &status, 0);
        if (WEXITSTATUS(status) == CannotArrange) GTEST_SKIP() << "This fault needs the rights of root to be made.";
        EXPECT_EQ(WEXITSTATUS(status), AsItShould);
        if (test.opens) {
            // The next save replaced the backup with a copy that can be read.
            EXPECT_EQ(stored("preferences.json").value()["StageClear"], 7);
            EXPECT_EQ(stored("preferences.json.backup").value()["StageClear"], 6);
        } else {
            EXPECT_EQ(SystemFaults::filesIn(folder), before);
        }
    }
}

/// A file that an earlier version wrote has no digest; the first save with one keeps it as the backup.
TEST_F(Store, ABackupWithoutADigestBesideAFileWithOneIsNoDamage) {
    ASSERT_TRUE(Files::write(main, "{\n\t\"StageClear\": 6\n}"));
    Preferences::open(folder);
    Preferences::setInt("StageClear", 7);
    Preferences::save();
    Preferences::close();
    ASSERT_FALSE(stored("preferences.json.backup").value().contains("#crc32"));

    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 7);
    EXPECT_TRUE(Recovery::findings().empty());
}

/// Without a backup, a digest whose name damage has changed is still found, and is no saved value.
TEST_F(Store, AMisnamedDigestIsDamageWithoutABackupToo) {
    // With a unit, whose digest names its members, the file has a member of its own even when the digest is lost.
    Preferences::keepTogether({{.keys = {.names = {"DiamondSave"}}, .digestKey = "#crc32-unit"}});
    const auto digestLine = [](const std::filesystem::path& file) {
        std::string text = Files::read(file).value();
        const std::size_t begin = text.find("\n\t\"#crc32\"");
        ASSERT_TRUE(Files::write(file, text.erase(begin, text.find('\n', begin + 1) - begin)));
    };
    for (const auto& [name, damage] : {std::pair<const char*, std::function<void(const std::filesystem::path&)>>{
                                           "#crc31", replaced("\"#crc32\"", "\"#crc31\"")},
                                       {"xcrc32", replaced("\"#crc32\"", "\"xcrc32\"")},
                                       {"#CRC32", replaced("\"#crc32\"", "\"#CRC32\"")},
                                       {"LineLost", digestLine}}) {
        SCOPED_TRACE(name);
        startAfresh(folder);
        std::filesystem::remove(backup);
        damage(main);

        Preferences::open(folder);
        EXPECT_EQ(Preferences::getInt("StageClear"), 6);
        EXPECT_EQ(Preferences::getInt("TotalLoginSave"), 2);
        EXPECT_EQ(Preferences::toJson("xcrc32") + Preferences::toJson("#crc31"), "nullnull");
        ASSERT_EQ(Recovery::findings().size(), 1);
        EXPECT_EQ(Recovery::findings()[0].kind, Kind::SavedValues);
        EXPECT_TRUE(Recovery::findings()[0].lost.empty());
        EXPECT_EQ(Recovery::findings()[0].keptAs, "preferences.json.unreadable-1");
        Preferences::close();
    }
}

/// A text or key longer than any that the game writes is not stored, and in a file it is damage: it would slow every
/// later save.
TEST_F(Store, TextsAndKeysBeyondWhatTheGameWritesAreDamage) {
    const std::string longest(Preferences::longestText, 'x');
    const std::string longKey(Preferences::longestKey + 1, 'k');
    const json legacy = {{"StageClear", 6}, {"fits", longest}, {"tooLong", longest + 'x'}, {longKey, 1}};
    ASSERT_TRUE(Files::write(main, legacy.dump()));

    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 6);
    EXPECT_EQ(Preferences::getString("fits").size(), longest.size());
    EXPECT_FALSE(Preferences::has("tooLong"));
    EXPECT_FALSE(Preferences::has(longKey));
    ASSERT_EQ(Recovery::findings().size(), 1);
    EXPECT_THAT(Recovery::findings()[0].lost, testing::UnorderedElementsAre("tooLong", longKey));

    Preferences::setString("refused", longest + 'x');
    Preferences::setInt(longKey, 1);
    EXPECT_FALSE(Preferences::has("refused"));
    EXPECT_FALSE(Preferences::has(longKey));
}

struct TogetherCase {
    const char* name;
    /// The key whose value is damaged in the last save and in the one before; empty for none.
    std::string inMain, inBackup;
    /// The damage leaves a value that reads, but not the one written; else one that cannot be read.
    bool readable;
    /// What the store holds then: the balance and the ledger as JSON, and the other value.
    std::string diamonds, ledger;
    int stage;
    /// The values kept together came from the save before the last; no digest vouched for them.
    bool fromBackup, doubtful;
};

/// When neither copy is whole, the values kept together all come from one copy: the newest in which their own digest
/// vouches for them, so that a balance never stands beside the ledger of another save, and a damaged value that reads
/// is never believed beside a ledger while a copy vouches for its own. Every other value comes from wherever it reads.
TEST_F(Store, ValuesKeptTogetherComeFromOneCopy) {
    // The last save holds DiamondSave 20, PresentStateSave1 2 and StageClear 2; the one before 10, 1 and 1.
    const TogetherCase cases[]{
        {"LedgerUnreadableInTheLastSave", "PresentStateSave1", "StageClear", false, "10", "1", 2, true, false},
        {"BalanceUnreadableInTheLastSave", "DiamondSave", "StageClear", false, "10", "1", 2, true, false},
        {"OtherValueUnreadableInTheLastSave", "StageClear", "DiamondSave", false, "20", "2", 1, false, false},
        {"OtherValueUnreadableInBoth", "StageClear", "StageClear", false, "20", "2", 0, false, false},
        {"TogetherUnreadableInBoth", "PresentStateSave1", "DiamondSave", false, "20", "null", 2, false, true},
        {"LedgerWrongInTheLastSave", "PresentStateSave1", "StageClear", true, "10", "1", 2, true, false},
        {"BalanceWrongInTheLastSave", "DiamondSave", "StageClear", true, "10", "1", 2, true, false},
        {"OtherValueWrongInBoth", "StageClear", "StageClear", true, "20", "2", 92, false, false},
        {"TogetherWrongInBoth", "DiamondSave", "PresentStateSave1", true, "920", "2", 2, false, true},
    };
    int unvouched = 0;
    Preferences::keepTogether({{.keys = {.names = {"DiamondSave"}, .prefixes = {"PresentStateSave"}},
                                .digestKey = "#crc32-unit",
                                .told = true,
                                .unvouched = [&] { ++unvouched; }}});
    for (const TogetherCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(folder);
        Recovery::forget();
        unvouched = 0;
        Preferences::open(folder);
        for (const int save : {1, 2}) {
            Preferences::setInt("DiamondSave", 10 * save);
            Preferences::setInt("PresentStateSave1", save);
            Preferences::setInt("StageClear", save);
            Preferences::save();
        }
        Preferences::close();
        const auto damage = [&](const std::string& key, int value, const std::filesystem::path& copy) {
            const std::string member = '"' + key + "\": " + std::to_string(value);
            replaced(member, test.readable ? '"' + key + "\": 9" + std::to_string(value) : '"' + key + "\": x")(copy);
        };
        damage(test.inMain, test.inMain == "DiamondSave" ? 20 : 2, main);
        damage(test.inBackup, test.inBackup == "DiamondSave" ? 10 : 1, backup);

        Preferences::open(folder);
        EXPECT_EQ(Preferences::toJson("DiamondSave"), test.diamonds);
        EXPECT_EQ(Preferences::toJson("PresentStateSave1"), test.ledger);
        EXPECT_EQ(Preferences::getInt("StageClear"), test.stage);
        ASSERT_FALSE(Recovery::findings().empty());
        EXPECT_EQ(Recovery::findings()[0].togetherFromBackup, test.fromBackup);
        EXPECT_EQ(Recovery::findings()[0].togetherDoubtful, test.doubtful);
        EXPECT_EQ(unvouched, test.doubtful ? 1 : 0);
        Preferences::close();
    }
}

/// A unit whose values are of a form that damage can break: of two copies that no digest vouches for, one whose values
/// are not of that form never beats one whose are, and a digest that matches beats both.
TEST_F(Store, AUnitIsTakenFromTheCopyInWhichItVerifiesOrElseIsPlausible) {
    struct Case {
        const char* name;
        /// The last save's id and the one before's, as damage left them; the digest of the unit is kept or dropped.
        std::string mainId, backupId;
        bool digests;
        std::string taken;
    };
    const Case cases[]{
        {"AnotherDigitInTheLastSave", "abd", "abc", true, "abc"},
        {"NoDigitInTheLastSave", "abx", "abc", true, "abc"},
        {"AnotherDigitInTheLastSaveWithoutDigests", "abd", "abc", false, "abd"},
        {"NoDigitInTheLastSaveWithoutDigests", "abx", "abc", false, "abc"},
        {"NoDigitInBothWithoutDigests", "abx", "abz", false, "abx"},
    };
    const auto hex = [](const nlohmann::json& together) {
        const std::string id = together.value("id", "");
        return !id.empty() && id.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(folder);
        Recovery::forget();
        const Preferences::Unit unit{.keys = {.names = {"id"}}, .digestKey = "#crc32-id", .plausible = hex};
        // A store from before the unit had a digest of its own.
        Preferences::keepTogether(test.digests ? std::vector{unit} : std::vector<Preferences::Unit>{});
        Preferences::open(folder);
        Preferences::setString("id", "abc");
        for (const int save : {1, 2}) {
            Preferences::setInt("StageClear", save);
            Preferences::save();
        }
        Preferences::close();
        replaced("\"abc\"", '"' + test.mainId + '"')(main);
        replaced("\"abc\"", '"' + test.backupId + '"')(backup);
        replaced("\"StageClear\": 1", "\"StageClear\": x")(backup);
        Preferences::keepTogether({unit});

        Preferences::open(folder);
        EXPECT_EQ(Preferences::getString("id"), test.taken);
        Preferences::close();
    }
}

/// The damaged file is set aside only once the repaired store is whole on the disk: until then it stays where it is,
/// and the first save that can be written makes the repair.
TEST_F(Store, ARepairThatCannotBeWrittenLeavesTheDamagedFileWhereItIs) {
    Preferences::open(folder);
    saveTwice();
    std::filesystem::remove(backup);
    const std::string damaged = Files::read(main)->substr(0, Files::read(main)->find("\"TotalLoginSave\""));
    ASSERT_TRUE(Files::write(main, damaged));
    std::filesystem::create_directory(folder / "preferences.json.new");

    ASSERT_EQ(Preferences::open(folder), OpenResult::Opened);
    EXPECT_EQ(Preferences::getInt("StageClear"), 6);
    EXPECT_EQ(Files::read(main), damaged);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.unreadable-1"));
    ASSERT_EQ(Recovery::findings().size(), 1);
    EXPECT_EQ(Recovery::findings()[0].keptAs, "");

    std::filesystem::remove(folder / "preferences.json.new");
    EXPECT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
    EXPECT_EQ(stored("preferences.json").value()["StageClear"], 6);
    EXPECT_EQ(stored("preferences.json.backup").value()["StageClear"], 6);
    EXPECT_EQ(Files::read(folder / "preferences.json.unreadable-1"), damaged);
}

/// A change that reaches the disk with the repair is saved, even when the damaged backup cannot be made again: that
/// copy is kept aside, and the next start makes it again. A save that said otherwise would take back a purchase that
/// the disk holds.
TEST_F(Store, AChangeWrittenWithTheRepairIsSavedWhenTheBackupCannotBeMadeAgain) {
    Preferences::open(folder);
    saveTwice();
    replaced("\"StageClear\": 6", "\"StageClear\": x")(main);
    replaced("\"StageClear\": 5", "\"StageClear\": x")(backup);
    std::filesystem::create_directory(folder / "preferences.json.new");
    ASSERT_EQ(Preferences::open(folder), OpenResult::Opened);
    std::filesystem::remove(folder / "preferences.json.new");
    std::filesystem::create_directories(folder / "preferences.json.backup.new" / "inside");

    EXPECT_EQ(Preferences::saveChange([] { Preferences::setInt("DiamondSave", 5); }), Preferences::SaveResult::Saved);
    EXPECT_EQ(Preferences::getInt("DiamondSave"), 5);
    EXPECT_EQ(stored("preferences.json").value()["DiamondSave"], 5);
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json.backup.unreadable-1"));
}

/// A kill at any moment of the start-up repair loses nothing that it could read: the next start has it all.
TEST_F(Store, AKillDuringTheRepairLosesNothingThatCouldBeRead) {
    std::mt19937 chance(3);
    const std::string padding(1'000'000, 'p');
    Preferences::open(folder);
    // Before the cut, in the order of keys, and long enough that the repair takes a while to write.
    Preferences::setString("Padding", padding);
    saveTwice();
    std::filesystem::remove(backup);
    const std::string damaged = Files::read(main)->substr(0, Files::read(main)->find("\"TotalLoginSave\""));
    const auto repairInOtherProcess = [&] {
        std::filesystem::remove_all(folder);
        if (!Files::write(main, damaged)) throw std::runtime_error("Cannot write " + main.string());
        return SystemFaults::inOtherProcess([&] { return static_cast<int>(Preferences::open(folder)); });
    };
    // The kills are spread over the time that a whole repair takes here.
    const auto started = std::chrono::steady_clock::now();
    waitpid(repairInOtherProcess(), nullptr, 0);
    const auto repairTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    int cutShort = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t repairer = repairInOtherProcess();
        usleep(std::uniform_int_distribution<std::int64_t>(0, repairTime.count())(chance));
        kill(repairer, SIGKILL);
        int status = 0;
        waitpid(repairer, &status, 0);
        if (WIFSIGNALED(status)) ++cutShort;

        Recovery::forget();
        Preferences::open(folder);
        EXPECT_EQ(Preferences::getInt("StageClear"), 6) << round;
        EXPECT_EQ(Preferences::getString("GenerateIdKeySave"), "abc") << round;
        EXPECT_TRUE(Preferences::getString("Padding") == padding) << round;
        // The repair that was cut short told no one, so the next start tells it, whether it finds the damage again
        // or the repaired store that says what was found.
        ASSERT_THAT(Recovery::findings(), testing::SizeIs(1)) << "The damage went untold, round " << round;
        EXPECT_EQ(Recovery::findings()[0].keptAs, "preferences.json.unreadable-1") << round;
        EXPECT_EQ(Files::read(folder / "preferences.json.unreadable-1"), damaged) << round;
        Preferences::close();
    }
    EXPECT_GT(cutShort, 10) << "Too few kills came during the repair.";
}

/// A start that is cut short once the repaired store has taken the file's place, and before the damaged backup is
/// made again, leaves that backup for the next start to find once more: each finding is told once all the same.
TEST_F(Store, AFindingIsToldOnceAfterAStartThatWasCutShort) {
    Preferences::open(folder);
    saveTwice();
    replaced("\"StageClear\": 6", "\"StageClear\": x")(main);
    replaced("\"StageClear\": 5", "\"StageClear\": x")(backup);
    // The backup cannot be made again, as a kill at that moment leaves it.
    std::filesystem::create_directories(folder / "preferences.json.backup.new" / "inside");
    ASSERT_EQ(Preferences::open(folder), OpenResult::Opened);
    const std::vector<Recovery::Finding> found = Recovery::findings();
    ASSERT_THAT(found, testing::SizeIs(2));
    EXPECT_EQ(found[1].kind, Kind::Backup);
    killTheGame();
    std::filesystem::remove_all(folder / "preferences.json.backup.new");

    Preferences::open(folder);
    EXPECT_EQ(Recovery::findings(), found);
}

/// What an earlier start kept untold is told again only from a copy that is whole, and no more of it than the store
/// keeps: a damaged copy may say anything, and a notice of thousands of sentences would keep the player from the game.
TEST_F(Store, FindingsKeptUntoldAreReadOnlyFromAWholeCopyAndNoMoreThanAreKept) {
    const Recovery::Finding earlier{.kind = Kind::ServerData, .keptAs = "server.sqlite.unreadable-7"};
    struct Case {
        const char* name;
        std::size_t reported;
        bool damagedInBoth;
        std::size_t toldAgain;
    };
    const Case cases[]{
        {"OneInAWholeCopy", 1, false, 1},
        {"ManyInAWholeCopy", 3 * Recovery::mostKept, false, Recovery::mostKept},
        {"OneInCopiesThatAreBothDamaged", 1, true, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        startAfresh(folder);
        Preferences::open(folder);
        for (std::size_t number = 0; number < test.reported; ++number) {
            Recovery::Finding finding = earlier;
            finding.lost.assign(2 * Recovery::mostNamedLost, "Value" + std::to_string(number));
            Recovery::report(finding);
        }
        Preferences::save();
        Preferences::save();
        killTheGame();
        const json kept = json::parse(stored("preferences.json").value()["#untold"].get<std::string>());
        EXPECT_EQ(kept.size(), std::min(test.reported, Recovery::mostKept));
        if (test.damagedInBoth) {
            replaced("\"StageClear\": 6", "\"StageClear\": x")(main);
            replaced("\"StageClear\": 6", "\"StageClear\": x")(backup);
        }

        Preferences::open(folder);
        const auto& found = Recovery::findings();
        EXPECT_EQ(std::ranges::count(found, Kind::ServerData, &Recovery::Finding::kind), test.toldAgain);
        for (const Recovery::Finding& finding : found) EXPECT_LE(finding.lost.size(), Recovery::mostNamedLost);
        EXPECT_EQ(found.size(), test.toldAgain + (test.damagedInBoth ? 2 : 0));
        Preferences::close();
    }
    std::string many = "[";
    for (std::size_t number = 0; number < 3 * Recovery::mostKept; ++number) {
        many += R"({"kind": "serverData", "keptAs": "server.sqlite.unreadable-)" + std::to_string(number) + "\"},";
    }
    many.back() = ']';
    EXPECT_EQ(Recovery::fromText(many).size(), Recovery::mostKept);
}

/// Once the player has been told, what was found is gone from the backup too: a later start that takes the backup
/// tells only what it finds itself.
TEST_F(Store, WhatThePlayerWasToldComesNotBackWithTheBackup) {
    Preferences::open(folder);
    saveTwice();
    replaced("\"StageClear\": 6", "\"StageClear\": 5")(main);
    Preferences::open(folder);
    ASSERT_THAT(Recovery::findings(), testing::SizeIs(1));
    tellThePlayer();
    killTheGame();
    replaced("\"StageClear\": 5", "\"StageClear\": 3")(main);

    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 5);
    ASSERT_THAT(Recovery::findings(), testing::SizeIs(1));
    EXPECT_EQ(Recovery::findings()[0].keptAs, "preferences.json.unreadable-2");
}

/// When the new file has taken the old one's place but the folder cannot be opened to be synced, the change is not
/// taken back: the next start may find it in the file, and a store that had forgotten it would write over it with the
/// next save. Writing it again would not help, so it is said once, and once the folder can be opened a save syncs it.
TEST_F(Store, AChangeThatTheFileMayHoldIsNotTakenBack) {
    Preferences::open(folder);
    Preferences::setInt("DiamondSave", 30);
    Preferences::save();
    Preferences::close();
    enum Outcome { AsItShould, OtherResult, TakenBack, HeldToWriteAgain, NotSynced };
    const int outcome = SystemFaults::withUnsyncableFolder(folder, [&] {
        namespace fs = std::filesystem;
        Preferences::open(folder);
        const auto result = Preferences::saveChange([] { Preferences::setInt("DiamondSave", 5); });
        if (result != Preferences::SaveResult::Unsynced) return OtherResult;
        if (Preferences::getInt("DiamondSave") != 5 || stored("preferences.json").value()["DiamondSave"] != 5) {
            return TakenBack;
        }
        if (Preferences::unsaved()) return HeldToWriteAgain;
        const auto again = Preferences::saveChange([] { Preferences::setInt("DiamondSave", 6); });
        if (again != Preferences::SaveResult::Saved || stored("preferences.json").value()["DiamondSave"] != 6) {
            return OtherResult;
        }
        fs::permissions(folder, fs::perms::owner_all);
        Preferences::setInt("DiamondSave", 7);
        return Preferences::save() == Preferences::SaveResult::Saved ? AsItShould : NotSynced;
    });
    if (outcome == SystemFaults::cannotArrange) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    EXPECT_EQ(outcome, AsItShould);
}

/// A file system that cannot sync a folder says so with EINVAL: its renames are as lasting as it makes them, so every
/// write that syncs the folder, the store's, its backup's, the repair's and a plain file's, counts as done. Any other
/// failure of the sync leaves the change unconfirmed.
TEST_F(Store, AFolderThatItsFileSystemCannotSyncStillSaves) {
    struct Case {
        int error;
        Preferences::SaveResult result;
    };
    for (const auto& [error, result] :
         {Case{EINVAL, Preferences::SaveResult::Saved}, Case{EIO, Preferences::SaveResult::Unconfirmed}}) {
        SCOPED_TRACE(error);
        std::filesystem::remove_all(folder);
        Preferences::open(folder);
        saveTwice();
        replaced("\"StageClear\": 6", "\"StageClear\": x")(main);
        replaced("\"StageClear\": 5", "\"StageClear\": x")(backup);
        int status = 0;
        waitpid(SystemFaults::inOtherProcess([&, error = error] {
                    if (!SystemFaults::failFolderSyncs(error)) return SystemFaults::cannotArrange;
                    // The repair writes the store and makes its backup again.
                    Preferences::open(folder);
                    const bool repaired = Preferences::save() == Preferences::SaveResult::Saved;
                    Preferences::setInt("DiamondSave", 5);
                    const auto saved = static_cast<int>(Preferences::save());
                    const bool written = Files::write(folder / "other.json", "{}");
                    return saved + (repaired ? 10 : 0) + (written ? 20 : 0);
                }),
                &status, 0);
        if (WEXITSTATUS(status) == SystemFaults::cannotArrange)
            GTEST_SKIP() << "The system cannot fail a folder's sync.";
        const bool done = error == EINVAL;
        EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(result) + (done ? 30 : 0));
        EXPECT_EQ(stored("preferences.json").value()["DiamondSave"], 5);
        EXPECT_EQ(stored("preferences.json.backup").value()["StageClear"], json());
    }
}

/// A write that the disk refuses says why, and a change made with it is taken back.
TEST_F(Store, ASaveOnAFullDiskSaysSoAndAChangeMadeWithItIsTakenBack) {
    Preferences::open(folder);
    Preferences::setInt("DiamondSave", 30);
    ASSERT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
    const std::string before = Files::read(main).value();
    std::filesystem::create_symlink("/dev/full", folder / "preferences.json.new");

    const Preferences::SaveResult result = Preferences::saveChange([] {
        Preferences::setInt("DiamondSave", 5);
        Preferences::setInt("KifuExtentionSave", 10);
    });
    EXPECT_EQ(result, Preferences::SaveResult::DiskFull);
    EXPECT_EQ(Preferences::getInt("DiamondSave"), 30);
    EXPECT_FALSE(Preferences::has("KifuExtentionSave"));
    EXPECT_EQ(Files::read(main), before);

    std::filesystem::create_directory(folder / "preferences.json.new");
    Preferences::setInt("StageClear", 1);
    EXPECT_EQ(Preferences::save(), Preferences::SaveResult::Failed);
    EXPECT_EQ(Files::read(main), before);
}

/// A change whose write fails is taken back whole, with all that it did to the store: a wipe that is taken back
/// leaves the backup to keep the file before it, as ever.
TEST_F(Store, AChangeTakenBackLeavesTheStoreAsItWas) {
    Preferences::open(folder);
    Preferences::setInt("StageClear", 1);
    Preferences::save();
    Preferences::setInt("StageClear", 2);
    Preferences::save();
    std::filesystem::create_directories(folder / "preferences.json.new" / "inside");
    EXPECT_EQ(Preferences::saveChange([] { Preferences::removeAll(); }), Preferences::SaveResult::Failed);
    EXPECT_EQ(Preferences::getInt("StageClear"), 2);
    EXPECT_FALSE(Preferences::unsaved());
    std::filesystem::remove_all(folder / "preferences.json.new");

    Preferences::setInt("StageClear", 3);
    ASSERT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
    EXPECT_EQ(stored("preferences.json.backup").value()["StageClear"], 2) << "the backup keeps the save before";
}

/// A folder with something in it stands where every write puts its draft, for as long as it is there.
class RefusedStore : public Store {
protected:
    void refuse() const { std::filesystem::create_directories(blocker / "inside"); }
    void allow() const { std::filesystem::remove_all(blocker); }

    const std::filesystem::path blocker = folder / "preferences.json.new";
};

/// Whoever asks for a write that the disk refuses, a change that it leaves held is heard of once until a write
/// succeeds again, with the reason, however often the store tries again and whoever asks next; and once a write has
/// taken it, that it is saved. A change taken back holds nothing, and is told of by its caller alone.
TEST_F(RefusedStore, AHeldChangeIsHeardOfOnceWhoeverAskedAndAgainWhenItIsSaved) {
    using enum Preferences::SaveResult;
    struct Asker {
        const char* who;
        std::function<void()> ask;
        /// What is held, or nothing.
        const char* held;
    };
    const auto takenBack = [] { Preferences::saveChange([] { Preferences::setInt("DiamondSave", 1); }); };
    const Asker askers[]{
        {"the store's own write", [] { Preferences::setInt("StageClear", 4); }, "StageClear"},
        {"a save whose answer no one reads", [] { Preferences::setInt("StageClear", 4), Preferences::save(); },
         "StageClear"},
        {"a save on the way out", [] { Preferences::setInt("StageClear", 4), World::pause(), World::resume(); },
         "StageClear"},
        {"a change taken back beside one held", [&] { Preferences::setInt("StageClear", 4), takenBack(); },
         "StageClear"},
        {"a change taken back alone", takenBack, nullptr},
    };
    for (const Asker& asker : askers) {
        SCOPED_TRACE(asker.who);
        std::vector<Preferences::SaveResult> heard;
        Preferences::onHeldChange([&](Preferences::SaveResult result) { heard.push_back(result); });
        Preferences::open(folder);
        refuse();
        asker.ask();
        wait(1);
        const std::vector<Preferences::SaveResult> told =
            asker.held ? std::vector{Failed} : std::vector<Preferences::SaveResult>{};
        EXPECT_EQ(heard, told);
        // The store tries again, and so do later callers, of every kind.
        Preferences::setInt("NoticeReturnSave", 0);
        EXPECT_EQ(Preferences::save(), Failed);
        World::pause();
        World::resume();
        wait(40);
        EXPECT_EQ(heard, std::vector{Failed}) << "once, though the store tried again and again";
        allow();
        wait(31);
        EXPECT_EQ(heard, (std::vector{Failed, Saved}));
        if (asker.held) {
            EXPECT_EQ(stored("preferences.json").value()[asker.held], 4);
        }
        EXPECT_FALSE(stored("preferences.json").value().contains("DiamondSave"));
        EXPECT_FALSE(Preferences::unsaved());
        Preferences::close();
        std::filesystem::remove_all(folder);
    }
}

/// What fails before anyone listens, as a repair that the start could not write, is heard of with the next failure.
TEST_F(RefusedStore, AFailureBeforeAnyoneListensIsHeardOfWithTheNext) {
    Preferences::open(folder);
    refuse();
    Preferences::setInt("StageClear", 1);
    EXPECT_EQ(Preferences::save(), Preferences::SaveResult::Failed);
    std::vector<Preferences::SaveResult> heard;
    Preferences::onHeldChange([&](Preferences::SaveResult result) { heard.push_back(result); });
    wait(1);
    EXPECT_THAT(heard, ElementsAre(Preferences::SaveResult::Failed));
}

/// A disk that refuses every write is not written over and over: the wait between the store's own writes doubles
/// from half a second up to half a minute. A change made meanwhile is written after the usual half second, and once a
/// write has succeeded the waits start again from half a second.
TEST_F(RefusedStore, WritesThatFailAreTriedAgainLessAndLessOften) {
    Preferences::open(folder);
    Preferences::setInt("StageClear", 0);
    ASSERT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
    const auto onDisk = [&](const char* key) { return stored("preferences.json").value().value(key, 0); };
    refuse();
    Preferences::setInt("StageClear", 1);
    wait(60);
    allow();
    wait(1);
    EXPECT_EQ(onDisk("StageClear"), 0) << "the last failures put the next write off";
    Preferences::setInt("RandomBestScoreSave", 2);
    wait(0.6);
    EXPECT_EQ(onDisk("StageClear"), 1) << "a change is written after half a second";
    EXPECT_EQ(onDisk("RandomBestScoreSave"), 2);

    refuse();
    Preferences::setInt("StageClear", 2);
    wait(0.6);
    allow();
    wait(0.6);
    EXPECT_EQ(onDisk("StageClear"), 2) << "a new run of failures waits half a second again";

    refuse();
    Preferences::setInt("StageClear", 3);
    wait(60);
    World::pause();
    allow();
    World::resume();
    EXPECT_EQ(onDisk("StageClear"), 3) << "coming back to the game, as from making room, tries again at once";

    refuse();
    Preferences::setInt("StageClear", 4);
    wait(600);
    allow();
    wait(30.1);
    EXPECT_EQ(onDisk("StageClear"), 4) << "no wait is longer than half a minute";

    // Each write clears an empty folder in the draft's way as it fails, which shows when it came.
    refuse();
    Preferences::setInt("StageClear", 5);
    wait(600);
    const auto framesToNextWrite = [&] {
        std::filesystem::remove(blocker / "inside");
        int frames = 0;
        for (; std::filesystem::exists(blocker) && frames < 120 * Time::framesPerSecond; ++frames) step();
        refuse();
        return frames;
    };
    framesToNextWrite();
    EXPECT_LE(framesToNextWrite(), 30 * Time::framesPerSecond + 1) << "the waits stop growing at half a minute";
}

/// A draft is read back before it takes the file's place: one that the system cannot give back as written never does.
TEST_F(Store, ADraftThatDoesNotReadBackNeverReplacesTheFile) {
    Preferences::open(folder);
    Preferences::setInt("StageClear", 1);
    ASSERT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
    Preferences::close();
    int status = 0;
    waitpid(SystemFaults::inOtherProcess([&] {
                Preferences::open(folder);
                Preferences::setInt("StageClear", 2);
                // Every read fails from here on, as on a disk whose blocks are lost once written.
                if (!SystemFaults::failSystemCall(__NR_read, EIO)) return SystemFaults::cannotArrange;
                return static_cast<int>(Preferences::save());
            }),
            &status, 0);
    if (WEXITSTATUS(status) == SystemFaults::cannotArrange) GTEST_SKIP() << "The system cannot fail a call.";
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(Preferences::SaveResult::Failed));
    EXPECT_EQ(stored("preferences.json").value()["StageClear"], 1);
    EXPECT_EQ(stored("preferences.json.backup").value_or(json())["StageClear"], 1);
}

/// A backup whose digest's name damage has changed is damaged: it is set aside and made again.
TEST_F(Store, ABackupWithAMisnamedDigestIsMadeAgain) {
    startAfresh(folder);
    replaced("\"#crc32\"", "\"#crc31\"")(backup);
    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 6);
    ASSERT_EQ(Recovery::findings().size(), 1);
    EXPECT_EQ(Recovery::findings()[0].kind, Kind::Backup);
    Preferences::close();
    EXPECT_TRUE(stored("preferences.json.backup").value().contains("#crc32"));
}

/// A finding of the player's own settings file is never kept in the store: every start reads that file again, and a
/// kept one would be told a second time, or after the player has mended the file.
TEST_F(Store, ASettingsFindingIsNotKeptUntold) {
    Preferences::open(folder);
    Recovery::report({.kind = Kind::Settings, .line = 3});
    Recovery::report({.kind = Kind::Backup});
    Preferences::setInt("StageClear", 1);
    Preferences::save();
    killTheGame();
    Preferences::open(folder);
    EXPECT_THAT(Recovery::findings(), ElementsAre(Recovery::Finding{.kind = Kind::Backup}));
}

/// A store without a file cannot say that anything is saved: not after an open that failed, nor after `close`. Only
/// a store in memory by choice, as before the first `open`, has nothing to write.
TEST_F(Store, WithoutAFileNothingIsSaved) {
    using enum Preferences::SaveResult;
    int status = 0;
    struct NoFile {
        const char* how;
        std::function<void()> make;
        Preferences::SaveResult answer;
    };
    const NoFile cases[]{
        {"in memory", [] { Preferences::keepInMemory(); }, Saved},
        {"closed", [&] { Preferences::open(folder), Preferences::close(); }, NotWritable},
        {"refused as in use",
         [&] {
             Preferences::open(folder);
             waitpid(SystemFaults::inOtherProcess([&] {
                         if (Preferences::open(folder) != OpenResult::InUse) return 1;
                         Preferences::setInt("StageClear", 2);
                         return Preferences::save() == NotWritable && Preferences::getInt("StageClear") == 2 ? 0 : 1;
                     }),
                     &status, 0);
             Preferences::close();
         },
         NotWritable},
    };
    for (const NoFile& store : cases) {
        SCOPED_TRACE(store.how);
        status = 0;
        store.make();
        EXPECT_EQ(WEXITSTATUS(status), 0);
        Preferences::setInt("StageClear", 1);
        EXPECT_EQ(Preferences::save(), store.answer);
        EXPECT_EQ(Preferences::getInt("StageClear"), 1);
        Preferences::keepInMemory();
    }
}

TEST_F(Store, AnAlteredFileWithoutASoundBackupKeepsAllItsValues) {
    Preferences::open(folder);
    saveStages({6});
    std::filesystem::remove(backup);
    ASSERT_TRUE(alter(main, "6", "5"));

    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 5);
    ASSERT_EQ(Recovery::findings().size(), 1);
    EXPECT_EQ(Recovery::findings()[0].kind, Kind::SavedValues);
    EXPECT_FALSE(Recovery::findings()[0].fromBackup);
    EXPECT_EQ(Recovery::findings()[0].keptAs, "preferences.json.unreadable-1");
}

TEST_F(Store, AnAlteredBackupIsSetAside) {
    Preferences::open(folder);
    saveStages({5, 6});
    const std::optional<std::string> text = alter(backup, "5", "3");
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

TEST_F(Store, WhenNeitherCopyIsWholeKeepsWhatCanBeReadOfEachAndSetsBothAside) {
    const std::string damaged =
        "{\n\t\"GenerateIdKeySave\": \"abc\",\n\t\"SakinSave\": 99999999999999,\n"
        "\t\"StageClear\": {\"x\": 1},\n\t\"UserKifuSave1\": \"\xff\",\n\t\"UserKifuSave2\": \"ok\"";
    const std::string damagedBackup = R"({"StageClear": 8, "TotalLoginSave": 3, "UserKifuSave2": "old")";
    ASSERT_TRUE(Files::write(main, damaged));
    ASSERT_TRUE(Files::write(backup, damagedBackup));
    ASSERT_EQ(Preferences::open(folder), OpenResult::Opened);

    EXPECT_EQ(Preferences::getString("GenerateIdKeySave"), "abc");
    EXPECT_EQ(Preferences::getInt("SakinSave", -1), -1);
    EXPECT_EQ(Preferences::getInt("StageClear"), 8);
    EXPECT_EQ(Preferences::getInt("TotalLoginSave"), 3);
    EXPECT_EQ(Preferences::getString("UserKifuSave2"), "ok");
    EXPECT_FALSE(Preferences::has("UserKifuSave1"));
    EXPECT_EQ(Files::read(folder / "preferences.json.unreadable-1"), damaged);
    EXPECT_EQ(Files::read(folder / "preferences.json.backup.unreadable-1"), damagedBackup);

    ASSERT_EQ(Recovery::findings().size(), 2);
    const Recovery::Finding& finding = Recovery::findings()[0];
    EXPECT_EQ(finding.kind, Kind::SavedValues);
    EXPECT_THAT(finding.lost, ElementsAre("SakinSave", "UserKifuSave1"));
    EXPECT_FALSE(finding.wentBack);
    EXPECT_TRUE(finding.fromBackup);
    EXPECT_FALSE(finding.startsAfresh);
    EXPECT_EQ(finding.keptAs, "preferences.json.unreadable-1");
    EXPECT_EQ(Recovery::findings()[1].kind, Kind::Backup);
    EXPECT_EQ(Recovery::findings()[1].keptAs, "preferences.json.backup.unreadable-1");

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
    waitpid(SystemFaults::inOtherProcess([this] { return Preferences::open(folder) == OpenResult::InUse; }), &status,
            0);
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
        const pid_t writer = SystemFaults::inOtherProcess([&] {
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
        tellThePlayer();
        Preferences::close();
    }
}

}  // namespace

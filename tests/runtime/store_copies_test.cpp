#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/files.h"
#include "runtime/recovery.h"
#include "runtime/store/copy.h"
#include "runtime/store/digest.h"
#include "runtime/store/file_text.h"
#include "runtime/store/file_write.h"
#include "tests/support/system_faults.h"
#include "tests/support/world_test.h"

namespace {

namespace fs = std::filesystem;

/// The store's two copies, and what becomes of them when both are damaged.
class Copies : public WorldTest {
protected:
    ~Copies() override {
        Recovery::forget();
        fs::remove_all(folder);
    }

    /// Changes the first `from` in `file` to `to`; fails the test where `from` is not there.
    static void alter(const fs::path& file, std::string_view from, std::string_view to) {
        std::string text = Files::read(file).value_or("");
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
        ASSERT_TRUE(Files::write(file, text.replace(at, from.size(), to)));
    }

    /// The digest kept under `key` in `file`, its first digit changed: the values that it vouches for do not match it.
    static void spoilDigest(const fs::path& file, const std::string& key) {
        const std::string text = Files::read(file).value_or("");
        const std::size_t at = text.find('"' + key + "\": \"");
        ASSERT_NE(at, std::string::npos) << key << " is not in " << file;
        const std::size_t digit = at + key.size() + 5;
        alter(file, text.substr(at, key.size() + 6),
              text.substr(at, key.size() + 5) + (text[digit] == '0' ? '1' : '0'));
    }

    /// A store of one save of `key`, whose backup is then another name of its file, as an earlier version left it.
    void saveWithABackupOfTheSameFile(const std::string& key, int value) const {
        fs::remove_all(folder);
        Preferences::open(folder);
        Preferences::setInt(key, value);
        Preferences::save();
        Preferences::close();
        fs::remove(backup);
        fs::create_hard_link(main, backup);
    }

    /// An empty store, and nothing found of one before.
    void openAfresh() const {
        fs::remove_all(folder);
        Recovery::forget();
        Preferences::open(folder);
    }

    /// A fresh store of two saves: the file holds `StageClear` 12, its backup 11.
    void saveStageClearTwice() const {
        openAfresh();
        for (const int save : {1, 2}) {
            Preferences::setInt("StageClear", 10 + save);
            Preferences::save();
        }
        Preferences::close();
    }

    const fs::path folder = testing::TempDir() + "marrowgate-copies-" + std::to_string(getpid());
    const fs::path main = folder / "preferences.json";
    const fs::path backup = folder / "preferences.json.backup";
};

/// The economy as the game keeps it together: the balance and the ledger, without which the rest is of no use, and two
/// values beside them.
Preferences::Unit economy(int& unvouched) {
    return {.keys = {.names = {"DiamondSave", "LedgerSave", "OwedSave", "SlotsSave"}},
            .essential = {"DiamondSave", "LedgerSave"},
            .digestKey = "#crc32-unit",
            .told = true,
            .unvouched = [&unvouched] { ++unvouched; }};
}

/// When no digest vouches for the values kept together in either copy, a copy that lacks any of them that the other
/// holds never wins, as an emptied file, one cut before them or one whose key's name is damaged; of two that each
/// lack some of the other's, the one that holds the balance and the ledger wins. Two copies that hold the same balance
/// and ledger vouch for each other, so that their ledger is trusted, whatever else is damaged beside them; so does a
/// copy cut off after them, in which nothing before the cut is damaged. The player is told whenever no digest vouches,
/// even when nothing could be taken.
TEST_F(Copies, AUnitComesFromTheCopyThatHoldsItAndIsToldOfWhenNoDigestVouches) {
    using Key = std::string;
    using Damage = std::function<void(const fs::path&)>;
    const Damage none = [](const fs::path&) {};
    const Damage emptied = [](const fs::path& copy) { ASSERT_TRUE(Files::write(copy, "")); };
    const auto cutBefore = [](const Key& key) -> Damage {
        return [key](const fs::path& copy) {
            const std::string text = Files::read(copy).value();
            ASSERT_TRUE(Files::write(copy, text.substr(0, text.find('"' + key + '"'))));
        };
    };
    const auto misnamed = [](const Key& key) -> Damage {
        return [key](const fs::path& copy) {
            alter(copy, '"' + key + '"', '"' + key.substr(0, key.size() - 3) + "bve\"");
        };
    };
    const auto unreadable = [](std::initializer_list<Key> keys) -> Damage {
        return [keys = std::vector<Key>(keys)](const fs::path& copy) {
            for (const Key& key : keys) alter(copy, '"' + key + "\": ", '"' + key + "\": x");
        };
    };
    // The last save changed nothing of these: they hold what the save before wrote, as below.
    const auto asTheSaveBefore = [](std::initializer_list<Key> keys) -> Damage {
        const auto written = [](const Key& key, int save) {
            if (key == "DiamondSave") return std::to_string(10 * save);
            return key == "LedgerSave" ? "\"[" + std::to_string(save) + "]\"" : std::to_string(save);
        };
        return [keys = std::vector<Key>(keys), written](const fs::path& copy) {
            for (const Key& key : keys)
                alter(copy, '"' + key + "\": " + written(key, 2), '"' + key + "\": " + written(key, 1));
        };
    };
    const auto andThen = [](Damage first, Damage second) -> Damage {
        return [first, second](const fs::path& copy) {
            first(copy);
            second(copy);
        };
    };
    struct Case {
        const char* name;
        /// Damage to the last save and to the one before, besides their digests of the unit, which never match.
        Damage file, older;
        /// The balance taken; null for none.
        nlohmann::json diamonds;
        bool ledgerTrusted;
    };
    const Case cases[]{
        {"AnEmptiedFile", emptied, none, 10, false},
        {"AFileCutBeforeTheBalance", cutBefore("DiamondSave"), none, 10, false},
        {"ADamagedNameOfTheBalance", misnamed("DiamondSave"), none, 10, false},
        {"ADamagedNameOfAValueBesideTheBalance", misnamed("OwedSave"), none, 10, false},
        {"ADigitOfTheBalanceTurnedIntoASpace",
         [](const fs::path& copy) { alter(copy, "\"DiamondSave\": 20", "\"DiamondSave\": 2 0"); }, none, 10, false},
        {"EachLacksOneOfTheOthersAndTheBackupHoldsTheBalanceAndLedger", misnamed("DiamondSave"), misnamed("OwedSave"),
         10, false},
        {"EachLacksOneOfTheOthersAndTheFileHoldsTheBalanceAndLedger", misnamed("SlotsSave"), misnamed("LedgerSave"), 20,
         false},
        {"NothingReadsInTheFileAndTheBackupIsEmptied",
         unreadable({"DiamondSave", "LedgerSave", "OwedSave", "SlotsSave"}), emptied, nullptr, false},
        {"TheFileCutBeforeTheLedgerAndTheBackupCutAfterIt", cutBefore("LedgerSave"), cutBefore("OwedSave"), 10, true},
        {"TheBackupCutAfterTheLedgerWithAValueBeforeTheCutDamaged", cutBefore("LedgerSave"),
         andThen(cutBefore("SlotsSave"), unreadable({"OwedSave"})), 10, false},
        {"BothHoldTheSameValues", asTheSaveBefore({"DiamondSave", "LedgerSave", "OwedSave", "SlotsSave"}), none, 10,
         true},
        {"BothHoldTheSameBalanceAndLedgerWithDamageBesideThem",
         andThen(asTheSaveBefore({"DiamondSave", "LedgerSave"}), unreadable({"OwedSave"})), none, 10, true},
    };
    int unvouched = 0;
    Preferences::keepTogether({economy(unvouched)});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        unvouched = 0;
        openAfresh();
        for (const int save : {1, 2}) {
            Preferences::setInt("DiamondSave", 10 * save);
            Preferences::setString("LedgerSave", "[" + std::to_string(save) + "]");
            Preferences::setInt("OwedSave", save);
            Preferences::setInt("SlotsSave", save);
            Preferences::setInt("StageClear", save);
            Preferences::save();
        }
        Preferences::close();
        test.file(main);
        test.older(backup);
        for (const fs::path& copy : {main, backup}) {
            if (Files::read(copy).value_or("").find("#crc32-unit") != std::string::npos)
                spoilDigest(copy, "#crc32-unit");
        }
        // Neither copy is whole.
        if (Files::read(backup).value_or("").find("\"StageClear\": 1") != std::string::npos)
            alter(backup, "\"StageClear\": 1", "\"StageClear\": x");

        Preferences::open(folder);
        EXPECT_EQ(nlohmann::json::parse(Preferences::toJson("DiamondSave")), test.diamonds);
        if (test.diamonds.is_number()) {
            const std::string ledger = test.diamonds == 10 ? "[1]" : "[2]";
            EXPECT_EQ(Preferences::getString("LedgerSave"), ledger) << "the ledger comes with its balance";
        }
        EXPECT_EQ(unvouched, test.ledgerTrusted ? 0 : 1);
        ASSERT_FALSE(Recovery::findings().empty());
        EXPECT_TRUE(Recovery::findings()[0].togetherDoubtful);
        Preferences::close();
    }
}

/// The registration: a copy that lacks the secret, or holds it out of form, never beats one whose id and secret are
/// both in form, when no digest vouches for either.
TEST_F(Copies, ARegistrationWithoutItsSecretNeverBeatsOneWithIt) {
    const auto inForm = [](const std::string& text) {
        return text.size() == 3 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    const Preferences::Unit registration{.keys = {.names = {"id", "secret"}},
                                         .digestKey = "#crc32-registration",
                                         .plausible = [&](const nlohmann::json& together) {
                                             const std::string secret = together.value("secret", "");
                                             return inForm(together.value("id", "")) &&
                                                    (secret.empty() || inForm(secret));
                                         }};
    struct Case {
        const char* name;
        std::string from, to;
    };
    const Case cases[]{
        {"TheSecretsNameDamagedInTheFile", "\"secret\"", "\"secrft\""},
        {"TheSecretOutOfFormInTheFile", "\"5e7\"", "\"5e?\""},
        {"TheSecretEmptiedInTheFile", "\"5e7\"", "\"\""},
    };
    Preferences::keepTogether({registration});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove_all(folder);
        Recovery::forget();
        Preferences::open(folder);
        Preferences::setString("id", "abc");
        Preferences::setString("secret", "5e7");
        for (const int save : {1, 2}) {
            Preferences::setInt("StageClear", save);
            Preferences::save();
        }
        Preferences::close();
        alter(main, test.from, test.to);
        spoilDigest(backup, "#crc32-registration");
        alter(backup, "\"StageClear\": 1", "\"StageClear\": x");

        Preferences::open(folder);
        EXPECT_EQ(Preferences::getString("id"), "abc");
        EXPECT_EQ(Preferences::getString("secret"), "5e7");
        Preferences::close();
    }
}

/// A registration is told as lost only where a copy's digest says that it held an id: not where the digest of a
/// registration that held nothing, as that of a player who never registered, is damaged.
TEST_F(Copies, ARegistrationIsLostOnlyWhereItHeldValues) {
    int lost = 0;
    Preferences::keepTogether(
        {{.keys = {.names = {"id", "secret"}}, .digestKey = "#crc32-registration", .lost = [&lost] { ++lost; }}});
    const auto flipDigestBit = [&](int bit) {
        return [this, bit] {
            std::string text = Files::read(main).value();
            const std::size_t digit = text.find("\"#crc32-registration\": \"") + 24;
            text[digit] = static_cast<char>(text[digit] ^ (1 << bit));
            ASSERT_TRUE(Files::write(main, text));
        };
    };
    struct Case {
        const char* name;
        bool registered;
        std::function<void()> damage;
        int lost;
    };
    const Case cases[]{
        {"NeverRegisteredTheDigestsLowBitFlipped", false, flipDigestBit(0), 0},
        {"NeverRegisteredTheDigestsHighBitFlipped", false, flipDigestBit(6), 0},
        {"RegisteredTheIdsNameDamaged", true, [this] { alter(main, "\"id\"", "\"ie\""); }, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        lost = 0;
        openAfresh();
        if (test.registered) Preferences::setString("id", "abc");
        Preferences::setInt("StageClear", 1);
        Preferences::setInt("Other", 1);
        Preferences::save();
        Preferences::close();
        test.damage();
        // Damage besides, so that no one bit mends the file.
        alter(main, "\"Other\": 1", "\"Other\": x");
        ASSERT_TRUE(Files::write(backup, ""));

        Preferences::open(folder);
        EXPECT_EQ(Preferences::getInt("StageClear"), 1);
        EXPECT_EQ(lost, test.lost);
        Preferences::close();
    }
}

/// The backup is a file of its own, never a second name of the file: one damage then never takes both, and no draft
/// of it is left beside them. A backup that an earlier version left as a second name is made again on its own.
TEST_F(Copies, TheBackupIsAFileOfItsOwn) {
    fs::create_directories(folder);
    ASSERT_TRUE(Files::write(main, "{\"StageClear\": 1}"));
    const StoreFile store{.path = main, .written = "{\"StageClear\": 1}"};
    ASSERT_FALSE(copyToBackup(store));
    EXPECT_FALSE(fs::equivalent(main, backup));
    EXPECT_EQ(Files::read(backup), store.written);
    EXPECT_FALSE(fs::exists(folder / "preferences.json.backup.new"));

    saveWithABackupOfTheSameFile("StageClear", 2);
    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 2);
    Preferences::close();
    EXPECT_FALSE(fs::equivalent(main, backup));
    EXPECT_EQ(Files::read(backup), Files::read(main));
    EXPECT_TRUE(Recovery::findings().empty()) << "nothing was lost, so there is nothing to tell";

    // Damage to a file of two names is in both: they do not vouch for each other.
    int unvouched = 0;
    Preferences::keepTogether({economy(unvouched)});
    saveWithABackupOfTheSameFile("DiamondSave", 10);
    std::string text = Files::read(main).value();
    const std::size_t digest = text.find("\"#crc32-unit\": \"") + 16;
    text[digest] = text[digest] == '0' ? '1' : '0';
    ASSERT_FALSE(Files::writeThrough(main, text));
    Preferences::open(folder);
    EXPECT_EQ(unvouched, 1);
    Preferences::close();
}

/// A file cut off anywhere after its first member stops short, and holds each member before the cut as it was
/// written; one cut off with a byte before the cut changed, where the reading can tell, does not.
TEST_F(Copies, ACopyCutOffHoldsWhatItHoldsAsWritten) {
    Preferences::open(folder);
    Preferences::setInt("Diamond", 1015);
    Preferences::setFloat("Rate", 0.25f);
    Preferences::setString("Ledger", "{\"a\":{\"credited\":[1,22]}}");
    Preferences::setString("Name", "名人 \\ \"x\"");
    Preferences::save();
    Preferences::close();
    const std::string text = Files::read(main).value();
    const nlohmann::json written = nlohmann::json::parse(text);
    const fs::path cut = folder / "cut.json";
    for (std::size_t length = text.find(",\n") + 1; length < text.size(); ++length) {
        SCOPED_TRACE(text.substr(0, length));
        ASSERT_TRUE(Files::write(cut, text.substr(0, length)));
        const Copy copy = readCopy(cut);
        EXPECT_TRUE(copy.stopsShort);
        for (const auto& [key, value] : copy.read.members.items()) EXPECT_EQ(value, written.at(key)) << key;
    }
    for (const auto& [from, to] : {std::pair{"1015", "1x15"}, {"1015,", "1015;"}, {",\n\t\"Name\"", ", \t\"Name\""}}) {
        std::string damaged = text.substr(0, text.rfind('"'));
        damaged.replace(damaged.find(from), std::string_view(from).size(), to);
        ASSERT_TRUE(Files::write(cut, damaged));
        EXPECT_FALSE(readCopy(cut).stopsShort) << from << " to " << to;
    }
}

/// A unit's digest whose name damage has changed still vouches for the unit's values, and is no saved value.
TEST_F(Copies, AUnitDigestUnderADamagedNameStillVouches) {
    int unvouched = 0;
    Preferences::keepTogether({economy(unvouched)});
    Preferences::open(folder);
    for (const int save : {1, 2}) {
        Preferences::setInt("DiamondSave", 10 * save);
        Preferences::setString("LedgerSave", "[" + std::to_string(save) + "]");
        Preferences::save();
    }
    Preferences::close();
    alter(backup, "\"#crc32-unit\"", "\"#crc32#unit\"");
    const std::string text = Files::read(main).value();
    ASSERT_TRUE(Files::write(main, text.substr(0, text.find("\"LedgerSave\""))));

    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("DiamondSave"), 10);
    EXPECT_EQ(unvouched, 0);
    EXPECT_EQ(Preferences::toJson("#crc32#unit"), "null");
    ASSERT_FALSE(Recovery::findings().empty());
    EXPECT_FALSE(Recovery::findings()[0].togetherDoubtful);
    EXPECT_TRUE(Recovery::findings()[0].togetherFromBackup);
}

/// One changed bit anywhere in a copy, the digest and its name too, is changed back: the start takes the last save as
/// it was, with nothing lost to tell, and writes the file whole again. Two changed bits are damage.
TEST_F(Copies, ACopyThatOneChangedBitDamagedIsMended) {
    Preferences::open(folder);
    for (const int save : {1, 2}) {
        Preferences::setInt("StageClear", 10 + save);
        Preferences::setString("Name", "名人" + std::to_string(save));
        Preferences::save();
    }
    Preferences::close();
    const std::string written = Files::read(main).value();
    const auto at = [&](std::string_view what, std::size_t offset = 0) { return written.find(what) + offset; };
    const struct {
        const char* name;
        std::size_t byte;
        int bit;
    } cases[]{
        {"TheObjectsOpening", 0, 1},
        {"TheDigestsName", at("#crc32", 3), 0},
        {"TheDigestsDigit", at("#crc32", 12), 2},
        {"TheDigestsComma", at("#crc32", 20), 0},
        {"AKey", at("StageClear", 2), 5},
        {"AValue", at("12"), 0},
        {"AByteOfAJapaneseLetter", at("名", 1), 3},
        {"ALineBreak", at(",\n\t\"StageClear") + 1, 2},
        {"TheObjectsEnd", written.size() - 1, 6},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::string damaged = written;
        damaged[test.byte] = static_cast<char>(damaged[test.byte] ^ (1 << test.bit));
        ASSERT_TRUE(Files::write(main, damaged));
        Preferences::open(folder);
        EXPECT_EQ(Preferences::getInt("StageClear"), 12);
        EXPECT_EQ(Preferences::getString("Name"), "名人2");
        EXPECT_TRUE(Recovery::findings().empty());
        Preferences::close();
        EXPECT_EQ(Files::read(main), written);
    }
    std::string twice = written;
    twice[at("12", 1)] = '1';
    ASSERT_TRUE(Files::write(main, twice));
    Preferences::open(folder);
    EXPECT_EQ(Preferences::getInt("StageClear"), 11) << "the backup";
    EXPECT_FALSE(Recovery::findings().empty());
}

/// A backup that one changed bit damaged is written again at once, beside a whole file and where the start goes back
/// to it, so that a second changed bit does not take the copy that it holds.
TEST_F(Copies, ABackupThatOneChangedBitDamagedIsWrittenAgainAtOnce) {
    for (const bool fileWhole : {true, false}) {
        SCOPED_TRACE(fileWhole ? "beside a whole file" : "going back to it");
        saveStageClearTwice();
        std::string text = Files::read(backup).value();
        text[text.find("11") + 1] ^= 0x04;
        ASSERT_TRUE(Files::write(backup, text));
        // '2' to '1' is two changed bits, which no digest mends.
        if (!fileWhole) alter(main, "\"StageClear\": 12", "\"StageClear\": 11");

        Preferences::open(folder);
        EXPECT_EQ(Preferences::getInt("StageClear"), fileWhole ? 12 : 11);
        EXPECT_EQ(Recovery::findings().empty(), fileWhole);
        Preferences::close();
        const Copy kept = readCopy(backup);
        EXPECT_TRUE(kept.mendedFrom.empty()) << "the disk still holds the changed bit";
        EXPECT_EQ(kept.digest, Copy::Digest::Matches);
        Recovery::forget();
    }
}

/// A file that one changed bit damaged, where the disk will not take it written again, is still read as mended, and
/// nothing is set aside: once the disk takes writes, the store is written as it was.
TEST_F(Copies, AMendedFileThatCannotBeWrittenAgainLosesNothing) {
    enum Outcome { AsItShould, CannotArrange, NotMended, Told, Moved, NotWrittenLater };
    const struct {
        const char* name;
        std::function<bool()> fault;
        std::function<void()> undo;
    } cases[]{
        {"OnAFullDisk", [&] { return SystemFaults::fillADiskOver(folder); }, [&] { fs::remove(folder / "filler"); }},
        {"InAFolderThatMayNotBeWritten",
         [&] {
             return SystemFaults::becomeOrdinaryUser(folder) &&
                    (fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec), true);
         },
         [&] { fs::permissions(folder, fs::perms::owner_all); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        saveStageClearTwice();
        const std::string written = Files::read(main).value();
        std::string damaged = written;
        damaged[damaged.find("12") + 1] ^= 0x01;
        ASSERT_TRUE(Files::write(main, damaged));
        int status = 0;
        waitpid(SystemFaults::inOtherProcess([&] {
                    if (!test.fault()) return CannotArrange;
                    Preferences::open(folder);
                    if (Preferences::getInt("StageClear") != 12) return NotMended;
                    if (!Recovery::findings().empty()) return Told;
                    const auto setAside = [&] {
                        return std::ranges::any_of(fs::directory_iterator(folder), [](const fs::directory_entry& file) {
                            return file.path().filename().string().find("unreadable") != std::string::npos;
                        });
                    };
                    if (Files::read(main) != damaged || setAside()) return Moved;
                    test.undo();
                    if (Preferences::save() != Preferences::SaveResult::Saved || Files::read(main) != written) {
                        return NotWrittenLater;
                    }
                    return setAside() ? Moved : AsItShould;
                }),
                &status, 0);
        if (WEXITSTATUS(status) == CannotArrange) GTEST_SKIP() << "This fault needs the rights of root to be made.";
        EXPECT_EQ(WEXITSTATUS(status), AsItShould);
    }
}

/// The bit of `text` at `bit`, counted from its first byte's lowest, changed.
std::string flipped(std::string text, std::size_t bit) {
    text[bit / 8] = static_cast<char>(text[bit / 8] ^ (1 << (bit % 8)));
    return text;
}

/// Every bit of a few texts changed in turn is found, as the one whose change gives back the text's digest. Two changed
/// bits in a text shorter than `Digest::mendableBits` are never taken for one, and in a longer one a bit is named only
/// where its change really gives the digest.
TEST(Digest, FindsTheOneChangedBitAndNoneForTwo) {
    std::string long_(Digest::mendableBits / 8 + 2, '\0');
    for (std::size_t at = 0; at < long_.size(); ++at) long_[at] = static_cast<char>("{\"a\": 1}\n"[at % 10]);
    const std::string texts[]{"x", "123456789", "{\n\t\"StageClear\": 12\n}", "名人 \\ \"x\"", long_};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const std::uint32_t wanted = Digest::crc32(text);
        const std::size_t bits = text.size() * 8;
        EXPECT_EQ(Digest::oneBitTo(text, wanted), std::nullopt) << "a whole text";
        for (std::size_t bit = 0; bit<bits; bit += text.size()> 100 ? 97 : 1) {
            EXPECT_EQ(Digest::oneBitTo(flipped(text, bit), wanted), bit);
        }
        for (std::size_t first = 0; first < bits && bits <= 400; ++first) {
            for (std::size_t second = first + 1; second < bits; ++second) {
                const std::string twice = flipped(flipped(text, first), second);
                EXPECT_EQ(Digest::oneBitTo(twice, wanted), std::nullopt) << first << ", " << second;
            }
        }
    }
    // The shortest span of three bits whose changes leave the digest as it was: beyond it, two changed bits can look
    // like one.
    std::string wide(Digest::mendableBits / 8 + 1, '\0');
    const std::size_t first = 0, second = 49961, third = 91639;
    std::string two = flipped(flipped(wide, first), second);
    const std::optional<std::size_t> named = Digest::oneBitTo(two, Digest::crc32(wide));
    ASSERT_EQ(named, third);
    EXPECT_EQ(Digest::crc32(flipped(two, *named)), Digest::crc32(wide)) << "its change gives the digest";
    EXPECT_EQ(third + 1, Digest::mendableBits);
}

/// A file whose text is too long for its digest to tell one changed bit from two is not mended: two changed bits there
/// would be "mended" by a third into a whole text that the store never wrote.
TEST(FileText, MendsOnlyWhereOneChangedBitIsToldFromTwo) {
    const auto file = [](std::size_t restBytes) {
        nlohmann::json members{{"Long", ""}};
        const std::size_t frame = FileText::serialised(members).size();
        members["Long"] = std::string(restBytes - frame, 'a');
        return FileText::of(members, nlohmann::json::object());
    };
    const auto restAt = [](const std::string& text) { return text.find("\",") + 2; };
    for (const std::size_t restBytes : {Digest::mendableBits / 8 - 1, Digest::mendableBits / 8}) {
        SCOPED_TRACE(restBytes);
        const std::string written = file(restBytes);
        ASSERT_EQ(1 + written.size() - restAt(written), restBytes);
        const std::size_t bit = (written.find("aaa") + 5) * 8 + 2;
        const std::optional<std::string> mended = FileText::mendOneBit(flipped(written, bit));
        // Compared as truths: the texts are too long to print.
        EXPECT_TRUE(mended == (restBytes * 8 < Digest::mendableBits ? std::optional(written) : std::nullopt));
    }
    const std::string written = file(Digest::mendableBits / 8 + 100);
    const std::size_t first = (written.find("aaa") + 5) * 8 + 2;
    const std::string twice = flipped(flipped(written, first), first + 49961);
    EXPECT_FALSE(FileText::mendOneBit(twice).has_value()) << "a third bit's change would make a text never written";
}

/// Two changed bits of the text whose digest then reads one changed bit away from the digest kept, from 'b' to 'c', are
/// not taken for a digit that one changed bit damaged: that digit's value is three bits off.
TEST(FileText, TakesNoDigestOfADamagedTextForADamagedDigit) {
    nlohmann::json members{{"Long", std::string(11000, 'a')}};
    const std::string written = FileText::of(members, nlohmann::json::object());
    const std::size_t restAt = written.find("\",") + 2;
    const std::string rest = "{" + written.substr(restAt);
    ASSERT_EQ(Digest::of(rest), "1b2c3a9e");
    const std::string twice = flipped(flipped(rest, 12542), 82128);
    ASSERT_EQ(Digest::of(twice), "1c2c3a9e") << "the digest of the damaged text is one changed bit away";
    const std::string damaged = written.substr(0, restAt) + twice.substr(1);
    EXPECT_FALSE(FileText::mendOneBit(damaged).has_value());
    // The same digit changed so, with the text whole, is damage that no digest mends; one changed to a digit one bit
    // off, or to no digit, is mended.
    for (const auto& [digit, mended] : {std::pair{'c', false}, {'f', true}, {'B', true}}) {
        std::string changed = written;
        changed[written.find("1b2c3a9e") + 1] = digit;
        EXPECT_EQ(FileText::mendOneBit(changed) == written, mended) << digit;
    }
}

/// The digest is CRC-32 as everyone computes it, so that a file another tool checks reads the same.
TEST(Digest, IsTheStandardCrc32) {
    EXPECT_EQ(Digest::of("123456789"), "cbf43926");
    EXPECT_EQ(Digest::of(""), "00000000");
}

/// Only a lock that another game holds is told as one; any other failure to lock is told as what it is.
TEST_F(Copies, AFailureToLockIsToldAsWhatItIs) {
    int status = 0;
    waitpid(SystemFaults::inOtherProcess([&] {
                if (!SystemFaults::failSystemCall(__NR_flock, ENOLCK)) return SystemFaults::cannotArrange;
                const bool told = Preferences::open(folder) == Preferences::OpenResult::LockFailed &&
                                  Preferences::readRefusal().error == std::errc::no_lock_available &&
                                  Preferences::readRefusal().file == folder / "lock";
                return told ? 0 : 1;
            }),
            &status, 0);
    if (WEXITSTATUS(status) == SystemFaults::cannotArrange) GTEST_SKIP() << "The system cannot fail a call.";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

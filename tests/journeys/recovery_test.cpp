// Every kind of damage to each file of the data folder: the game starts, keeps what can be read and says what it reset.

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "tests/journeys/journey.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Damage = std::function<std::string(std::string text)>;

const std::string record = Json{{"string01", "詰めの記録"}, {"kifu", "7776FU3334FU"}}.dump();

std::string randomBytes(std::size_t count) {
    std::mt19937 chance(11);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(chance());
    return bytes;
}

/// Where the value of `key` begins and ends in a store or settings file as the game writes them, one member a line.
std::pair<std::size_t, std::size_t> valueOf(const std::string& text, const std::string& key) {
    const std::size_t start = text.find('"' + key + "\": ");
    if (start == std::string::npos) throw std::runtime_error(key + " is not in the file");
    const std::size_t begin = start + key.size() + 4;
    if (text[begin] != '"') return {begin, text.find_first_of(",\n", begin)};
    std::size_t end = begin + 1;
    while (text.at(end) != '"') end += text[end] == '\\' ? 2 : 1;
    return {begin, end + 1};
}

Damage cutInside(const std::string& key) {
    return [key](std::string text) { return text.substr(0, valueOf(text, key).first); };
}

Damage newValue(const std::string& key, const std::string& value) {
    return [key, value](std::string text) {
        const auto [begin, end] = valueOf(text, key);
        return text.replace(begin, end - begin, value);
    };
}

/// Two bits of it: the store mends one.
Damage flipFirstByteOf(const std::string& key) {
    return [key](std::string text) {
        text[valueOf(text, key).first] ^= 0x41;
        return text;
    };
}

/// Changes one byte of the first `found` so that the text stays whole JSON; by more than one bit, which the store
/// mends.
Damage changed(const std::string& found, std::size_t offset, char to) {
    return [found, offset, to](std::string text) {
        const std::size_t at = text.find(found);
        if (at == std::string::npos) throw std::runtime_error(found + " is not in the file");
        text.at(at + offset) = to;
        return text;
    };
}

Damage withoutLineOf(const std::string& found) {
    return [found](std::string text) {
        const std::size_t at = text.find(found);
        if (at == std::string::npos) throw std::runtime_error(found + " is not in the file");
        const std::size_t start = text.rfind('\n', at) + 1;
        return text.erase(start, text.find('\n', at) + 1 - start);
    };
}

Damage replacedBy(const std::string& contents) {
    return [contents](const std::string&) { return contents; };
}

Damage halved() {
    return [](const std::string& text) { return text.substr(0, text.size() / 2); };
}

/// Marks the root page of the first table as no kind of page: the file opens, and fails where that table is read.
Damage damagedPage() {
    return [](std::string text) {
        const std::size_t pageSize =
            static_cast<unsigned char>(text.at(16)) << 8 | static_cast<unsigned char>(text[17]);
        text.at(pageSize) ^= 0x7f;
        return text;
    };
}

/// A whole database that holds none of the game server's tables, or lacks one table or one column of them.
Damage otherTables(const std::string& sql) {
    return [sql](const std::string& text) {
        const fs::path file = fs::temp_directory_path() / ("other-tables-" + std::to_string(::getpid()) + ".sqlite");
        fs::remove(file);
        if (!Files::write(file, text)) throw std::runtime_error("cannot write " + file.string());
        sqlite3* connection = nullptr;
        const bool done = sqlite3_open(file.c_str(), &connection) == SQLITE_OK &&
                          sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        const std::string fault = sqlite3_errmsg(connection);
        sqlite3_close(connection);
        if (!done) throw std::runtime_error(fault);
        std::string changed = Files::read(file).value();
        fs::remove(file);
        return changed;
    };
}

/// A text of 100,000 characters with one byte that is no UTF-8 in the middle.
const std::string longDamagedText = '"' + std::string(50'000, 'a') + "\xff" + std::string(50'000, 'b') + '"';

/// What stands in the place of a file when there is no damage to its contents.
enum class Instead { Folder, LinkToNothing, Nothing };

struct Case {
    const char* name;
    const char* file;
    /// Empty puts `instead` in the file's place.
    Damage damage;
    /// What the notice says, in part.
    std::vector<std::string> notice;
    /// The value of "StageClearNormal" afterwards: the store holds 7, its backup 6; null when it is gone, and so reads
    /// as the fallback.
    Json stageClearNormal = 7;
    bool keepsRecord = true;
    /// The store's backup is removed before the damage.
    bool withoutBackup = false;
    Instead instead = Instead::Folder;
};

const char* const store = "preferences.json";
const char* const backup = "preferences.json.backup";
const char* const database = "server.sqlite";
const char* const settingsFile = "settings.json";

const std::string keptStore = "The damaged file was kept as preferences.json.unreadable-1.";
const std::string wentBack = "Your last save could not be read, so the game went back to the one before it.";
const std::string partlyRead = "only what could be read was kept";
const std::string backupRemade = "The backup copy of your saved data was damaged, so a new one has been made.";
const std::string databaseAfresh = "The game's own server data was damaged and starts afresh";
const std::string databaseMissing = "The game's own server data was missing or empty, so it starts afresh";
const std::string databaseWithoutPlayer = "The game's own server data held no registration of yours";
const std::string movedOutOfTheWay = "Something that is not a file stood where the game's own server data keeps a file";
const std::string settingsLine = "of settings.json in the data folder could not be understood";

const Case cases[]{
    {"StoreTruncated", store, cutInside("StageClearNormal"), {wentBack, keptStore}, 6},
    {"StoreOfRandomBytes", store, replacedBy(randomBytes(4096)), {wentBack, keptStore}, 6},
    {"StoreWithAFlippedByte", store, flipFirstByteOf("StageClearNormal"), {wentBack, keptStore}, 6},
    {"StoreWithAChangedKeyLetter", store, changed("\"GenerateIdKeySave\"", 17, 'f'), {wentBack, keptStore}, 6},
    {"StoreWithAChangedDigit", store, changed("\"StageClear\": 12", 15, '1'), {wentBack, keptStore}, 6},
    {"StoreWithAChangedRecordLetter", store, changed("kifu", 1, 'o'), {wentBack, keptStore}, 6},
    {"StoreWithAWrongKind", store, newValue("StageClearNormal", "true"), {wentBack}, 6},
    {"StoreWithANestedValue", store, newValue("StageClearNormal", R"({"a": [1, {"b": 2}]})"), {wentBack}, 6},
    {"StoreWithAHugeNumber", store, newValue("StageClearNormal", "99999999999999"), {wentBack}, 6},
    {"StoreWithALongDamagedRecord", store, newValue("UserKifuSave1", longDamagedText), {wentBack}, 6},
    {"StoreAsAFolder", store, {}, {wentBack, keptStore}, 6},
    // A whole object that has lost its digest beside a backup that has one is no older file, but damage.
    {"StoreThatIsAnEmptyObject", store, replacedBy("{}"), {wentBack, keptStore}, 6},
    {"StoreWithoutItsDigest", store, withoutLineOf("#crc32"), {wentBack, keptStore}, 6},
    {"StoreWithADamagedDigestName", store, changed("\"#crc32\"", 5, '4'), {wentBack, keptStore}, 6},
    // Without the backup, what follows the cut is lost, and the damaged values read as their fallbacks.
    {.name = "StoreTruncatedWithoutBackup",
     .file = store,
     .damage = cutInside("StageClearNormal"),
     .notice = {partlyRead, "These values could not be read and were reset: cleared stages", keptStore},
     .stageClearNormal = nullptr,
     .keepsRecord = false,
     .withoutBackup = true},
    {.name = "StoreWithAHugeNumberWithoutBackup",
     .file = store,
     .damage = newValue("StageClearNormal", "99999999999999"),
     .notice = {"reset: cleared stages"},
     .stageClearNormal = nullptr,
     .withoutBackup = true},
    // A value under a code of the game's own is named as what it is to the player.
    {.name = "StoreWithACodedValueDamagedWithoutBackup",
     .file = store,
     .damage = newValue("H22WCdCpXHHTq9y8iqYv6RyyYwtVYqjp", R"({"a": [1]})"),
     .notice = {"reset: other settings"},
     .withoutBackup = true},
    {.name = "StoreWithALongDamagedRecordWithoutBackup",
     .file = store,
     .damage = newValue("UserKifuSave1", longDamagedText),
     .notice = {"reset: saved game records"},
     .keepsRecord = false,
     .withoutBackup = true},
    {.name = "StoreWithAFarTooLongTextWithoutBackup",
     .file = store,
     .damage = newValue("UserKifuSave1", '"' + std::string(9'000'000, 'x') + '"'),
     .notice = {"reset: saved game records"},
     .keepsRecord = false,
     .withoutBackup = true},
    {.name = "StoreWithADamagedDigestNameWithoutBackup",
     .file = store,
     .damage = changed("\"#crc32\"", 5, '4'),
     .notice = {"Your saved data was damaged.", partlyRead, keptStore},
     .withoutBackup = true},

    {"BackupTruncated", backup, cutInside("StageClearNormal"), {backupRemade}},
    {"BackupOfRandomBytes", backup, replacedBy(randomBytes(4096)), {backupRemade}},
    {"BackupWithAFlippedByte", backup, flipFirstByteOf("StageClearNormal"), {backupRemade}},
    {"BackupWithAChangedDigit", backup, changed("\"StageClearNormal\": 6", 20, '5'), {backupRemade}},
    {"BackupWithAWrongKind", backup, newValue("StageClearNormal", "null"), {backupRemade}},
    {"BackupWithANestedValue", backup, newValue("StageClearNormal", "[[[]]]"), {backupRemade}},
    {"BackupWithAHugeNumber", backup, newValue("StageClearNormal", "-99999999999999"), {backupRemade}},
    {"BackupWithALongDamagedRecord", backup, newValue("UserKifuSave1", longDamagedText), {backupRemade}},
    {"BackupAsAFolder", backup, {}, {backupRemade, "kept as preferences.json.backup.unreadable-1"}},

    {"DatabaseTruncated", database, halved(), {databaseAfresh}},
    {"DatabaseOfRandomBytes", database, replacedBy(randomBytes(100'000)), {databaseAfresh}},
    {"DatabaseWithADamagedPage", database, damagedPage(), {databaseAfresh}},
    {"DatabaseThatIsALetter", database, replacedBy("Dear player,\nthis is no database.\n"), {databaseAfresh}},
    {"DatabaseAsAFolder", database, {}, {databaseAfresh, "kept as server.sqlite.unreadable-1"}},
    {"DatabaseOfAnotherProgram",
     database,
     [](const std::string&) { return otherTables("CREATE TABLE t(x)")(""); },
     {databaseAfresh}},
    {"DatabaseWithoutAUsedTable", database, otherTables("DROP TABLE notices"), {databaseAfresh}},
    {"DatabaseWithoutAUsedColumn", database, otherTables("ALTER TABLE users DROP COLUMN user_name"), {databaseAfresh}},
    // A player whose database is new although it gave them their id registers again.
    {.name = "DatabaseMissing", .file = database, .notice = {databaseMissing}, .instead = Instead::Nothing},
    {"DatabaseEmpty", database, replacedBy(""), {databaseMissing}},
    // As a start leaves it that is killed once it has made a new database and before it has forgotten the old id, or
    // as a copy of the database from before the player registered is.
    {"DatabaseWithoutThePlayer", database, otherTables("DELETE FROM users"), {databaseWithoutPlayer}},
    // What SQLite keeps beside the database holds nothing of it when it is no file: only that is moved.
    {"DatabaseLogAsAFolder", "server.sqlite-wal", {}, {movedOutOfTheWay, "kept as server.sqlite-wal.unreadable-1"}},
    {.name = "DatabaseLogAsALinkToNothing",
     .file = "server.sqlite-wal",
     .notice = {movedOutOfTheWay, "kept as server.sqlite-wal.unreadable-1", "None of your data was lost"},
     .instead = Instead::LinkToNothing},
    {"DatabaseIndexAsAFolder", "server.sqlite-shm", {}, {movedOutOfTheWay, "kept as server.sqlite-shm.unreadable-1"}},
    {.name = "DatabaseIndexAsALinkToNothing",
     .file = "server.sqlite-shm",
     .notice = {movedOutOfTheWay, "kept as server.sqlite-shm.unreadable-1"},
     .instead = Instead::LinkToNothing},
    {"DatabaseJournalAsAFolder",
     "server.sqlite-journal",
     {},
     {movedOutOfTheWay, "kept as server.sqlite-journal.unreadable-1"}},

    {"SettingsTruncated", settingsFile, halved(), {"Line 7 " + settingsLine}},
    {"SettingsOfRandomBytes", settingsFile, replacedBy(randomBytes(300)), {settingsLine}},
    {"SettingsWithAFlippedByte", settingsFile, flipFirstByteOf("all"), {"Line 4 " + settingsLine}},
    {"SettingsWithAWrongKind", settingsFile, newValue("all", "false"), {"could not be understood", "device.ads.all"}},
    {"SettingsWithAMisspeltValue",
     settingsFile,
     newValue("all", R"("nonee")"),
     {"could not be understood", "device.ads.all"}},
    {"SettingsWithAMisspeltKey", settingsFile, changed(R"("ads")", 2, 'b'), {"could not be understood", "device.abs"}},
    {"SettingsWithANull", settingsFile, newValue("store", "null"), {"could not be understood", "links.store"}},
    {"SettingsWithANestedValue", settingsFile, newValue("store", R"({"url": "x"})"), {"links.store"}},
    {"SettingsWithAHugeNumber", settingsFile, newValue("all", "1e999999"), {"Line 4 " + settingsLine}},
    {"SettingsWithALongUnendedText",
     settingsFile,
     newValue("store", '"' + std::string(100'000, 'x')),
     {"Line 8 " + settingsLine}},
    {"SettingsAsAFolder", settingsFile, {}, {"settings.json in the data folder could not be read"}},
    {"SettingsNestedTooDeep",
     settingsFile,
     newValue("store", std::string(60'000, '[') + std::string(60'000, ']')),
     {"Line 8 " + settingsLine}},
};

/// The player's own settings, one member a line.
const std::string playersSettings = R"({
  "device": {
    "ads": {
      "all": "none"
    }
  },
  "links": {
    "store": "https://store.example.com/elsewhere"
  }
})";

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class DamagedFile : public Journey, public testing::WithParamInterface<Case> {
protected:
    DamagedFile() {
        address.clear();
        settings = nullptr;
        if (!Files::write(dataFolder() / settingsFile, playersSettings)) throw std::runtime_error("No data folder");
    }

    /// A player who has played a while, and whose last save changed one value; the game writes both files.
    void prepare() {
        reachTitle();
        id = saved("GenerateIdKeySave");
        ASSERT_FALSE(id.get<std::string>().empty());
        save("StageClear", 12);
        save("StageClearNormal", 6);
        save("UserKifuSave1", record);
        save("RankingUserNameSave", "花子");
        quit();
        save("StageClearNormal", 7);
        quit();
        const Json copy = Json::parse(Files::read(dataFolder() / backup).value());
        ASSERT_EQ(copy["StageClearNormal"], 6);
        ASSERT_EQ(copy["StageClear"], 12);
    }

    /// The player of `prepare` starts the game on `test`'s damage: the notice that the title menu shows.
    std::string noticeOfAStartOn(const Case& test) {
        prepare();
        damage(test);
        reachTitleAfterAnyAd();
        awaitShown("recoveryDialog");
        return text("recoveryDialog");
    }

    void damage(const Case& test) {
        const fs::path file = dataFolder() / test.file;
        if (test.withoutBackup) fs::remove(dataFolder() / backup);
        if (test.damage) {
            ASSERT_TRUE(Files::write(file, test.damage(Files::read(file).value())));
            return;
        }
        fs::remove(file);
        if (test.instead == Instead::Folder) fs::create_directories(file / "inside");
        if (test.instead == Instead::LinkToNothing) fs::create_symlink("/nowhere/at/all", file);
    }

    /// Waits for the title menu, past the opening ad that the usual settings bring.
    void reachTitleAfterAnyAd() {
        await("Title");
        if (shows("sampleAd")) back();
        reachTitle();
    }

    void expectWhatWasKept(const Case& test) {
        const bool registeredAgain = std::string(test.file) == database;
        EXPECT_EQ(saved("GenerateIdKeySave") == id, !registeredAgain);
        EXPECT_FALSE(saved("GenerateIdKeySave").get<std::string>().empty());
        EXPECT_EQ(saved("StageClear"), 12);
        EXPECT_EQ(saved("StageClearNormal"), test.stageClearNormal);
        EXPECT_EQ(saved("UserKifuSave1"), test.keepsRecord ? Json(record) : Json());
        EXPECT_EQ(saved("RankingUserNameSave"), "花子");
    }

    Json id;
};

TEST_P(DamagedFile, StartsTheGameWithAllThatCanBeReadAndSaysWhatWasReset) {
    const Case& test = GetParam();
    const std::string notice = noticeOfAStartOn(test);
    for (const std::string& part : test.notice) EXPECT_THAT(notice, testing::HasSubstr(part));
    // The player's settings file is never changed, so a notice of it alone does not say that anything was repaired.
    const bool settingsAlone = std::string(test.file) == settingsFile;
    EXPECT_THAT(notice, testing::HasSubstr(settingsAlone ? "Settings file not used in full" : "Saved data repaired"));
    EXPECT_EQ(notice.find("Saved data repaired") == std::string::npos, settingsAlone);
    for (const char* key : {"StageClearNormal", "H22WCdCpXHHTq9y8iqYv6RyyYwtVYqjp"}) {
        EXPECT_THAT(notice, testing::Not(testing::HasSubstr(key)));
    }
    expectWhatWasKept(test);
    EXPECT_THAT(requests("user/register"), testing::SizeIs(std::string(test.file) == database ? 1 : 0));
    tap("recoveryDialog.Close");
    EXPECT_FALSE(shows("recoveryDialog"));

    // Only the player's own settings stay as they were written; all else is whole again, and so told no more.
    kill();
    reachTitleAfterAnyAd();
    EXPECT_EQ(shows("recoveryDialog"), std::string(test.file) == settingsFile);
    expectWhatWasKept(test);
}

INSTANTIATE_TEST_SUITE_P(, DamagedFile, testing::ValuesIn(cases), [](const auto& test) { return test.param.name; });

const Case& caseNamed(std::string_view name) {
    return *std::ranges::find(cases, name, &Case::name);
}

using UntoldDamage = DamagedFile;

/// The game is killed while the notice waits for the player, after all that start-up repaired is on the disk: the
/// next start tells the same again, and once the player has closed it, it is told no more.
TEST_P(UntoldDamage, IsToldAgainUntilThePlayerHasClosedTheNotice) {
    const Case& test = GetParam();
    const std::string notice = noticeOfAStartOn(test);
    wait(1);
    kill();

    reachTitleAfterAnyAd();
    awaitShown("recoveryDialog");
    EXPECT_EQ(text("recoveryDialog"), notice);
    expectWhatWasKept(test);
    tap("recoveryDialog.Close");
    kill();
    reachTitleAfterAnyAd();
    EXPECT_FALSE(shows("recoveryDialog"));
}

INSTANTIATE_TEST_SUITE_P(, UntoldDamage,
                         testing::Values(caseNamed("StoreTruncated"), caseNamed("StoreTruncatedWithoutBackup"),
                                         caseNamed("BackupTruncated"), caseNamed("DatabaseTruncated")),
                         [](const auto& test) { return test.param.name; });

/// The value of the first member whose key begins with `prefix` becomes one that cannot be read.
Damage unreadableValueOf(const std::string& prefix) {
    return [prefix](std::string text) {
        const std::size_t key = text.find("\n\t\"" + prefix);
        if (key == std::string::npos) throw std::runtime_error(prefix + " is not in the file");
        const std::size_t begin = text.find("\": ", key) + 3;
        return text.replace(begin, text.find_first_of(",\n", begin) - begin, "x");
    };
}

/// Cuts the text inside its last member, which is no part of the economy.
Damage cutInLastMember() {
    return [](const std::string& text) { return text.substr(0, text.rfind("\n\t\"") + 5); };
}

struct EconomyCase {
    const char* name;
    Damage toLastSave, toBackup;
};

using DamagedEconomy = Journey;

/// A new player claims the welcome present, and then the store is damaged: the balance and the ledger of presents
/// always come from the same save, so that the present is credited exactly once.
TEST_F(DamagedEconomy, APresentIsCreditedOnceWhateverCopyIsKept) {
    const EconomyCase cases[]{
        {"LedgerUnreadableInTheLastSave", unreadableValueOf("PresentLedgerSave"), {}},
        {"BalanceUnreadableInTheLastSave", unreadableValueOf("DiamondSave"), {}},
        {"LedgerUnreadableInTheLastSaveAndBackupCut", unreadableValueOf("PresentLedgerSave"), cutInLastMember()},
        {"BalanceUnreadableInTheLastSaveAndBackupCut", unreadableValueOf("DiamondSave"), cutInLastMember()},
        {"OtherValueUnreadableInTheLastSaveAndBackupCut", unreadableValueOf("StageClear"), cutInLastMember()},
    };
    for (const EconomyCase& test : cases) {
        SCOPED_TRACE(test.name);
        Player player(server.url());
        player.save("StageClear", 3);
        player.reachTitle();
        player.tap("ClickOpenButton");
        player.tap("getButton", 0);
        player.wait(1);
        ASSERT_EQ(player.saved("DiamondSave"), 15);
        player.quit();
        for (const auto& [name, damage] : {std::pair{store, test.toLastSave}, {backup, test.toBackup}}) {
            const fs::path file = player.dataFolder() / name;
            if (damage) {
                ASSERT_TRUE(Files::write(file, damage(Files::read(file).value())));
            }
        }

        player.await("Title");
        player.awaitShown("recoveryDialog");
        player.tap("recoveryDialog.Close");
        player.reachTitle();
        player.wait(2);
        EXPECT_EQ(player.saved("DiamondSave"), 15);
        player.quit();
        player.reachTitle();
        player.wait(2);
        EXPECT_EQ(player.saved("DiamondSave"), 15);
    }
}

using KilledGame = Journey;

const char* const drafts[]{"preferences.json.new.new", "preferences.json.new", "preferences.json.backup.new"};

/// A random player is killed again and again while the game writes its store, at a random moment of the writing, and
/// with a store that takes a while to write: after every kill the store and its backup are whole and hold all that was
/// there before, and no start has damage to tell of.
TEST_F(KilledGame, AlwaysLeavesAWholeStoreAndBackup) {
    constexpr int kills = 30;
    const std::string padding(4'000'000, 'x');
    ASSERT_TRUE(Files::write(dataFolder() / settingsFile, settings.dump()));
    const std::vector<std::string> arguments{"--data", dataFolder(), "--server", address, "--language", "en"};
    std::mt19937 chance(5);
    {
        DriveProcess game(arguments);
        game.ask("clock " + startTime);
        game.ask("set padding " + Json(padding).dump());
        ASSERT_TRUE(game.finish());
    }
    int whileWriting = 0;
    for (int round = 0; round < kills; ++round) {
        for (const char* draft : drafts) fs::remove(dataFolder() / draft);
        DriveProcess game(arguments);
        game.ask("clock " + startTime);
        const std::chrono::microseconds delay(chance() % 20'000);
        std::thread killer([&] {
            using namespace std::chrono_literals;
            const auto giveUp = std::chrono::steady_clock::now() + 3s;
            while (std::chrono::steady_clock::now() < giveUp) {
                if (std::ranges::any_of(drafts, [&](const char* draft) { return fs::exists(dataFolder() / draft); })) {
                    std::this_thread::sleep_for(delay);
                    ++whileWriting;
                    break;
                }
                std::this_thread::sleep_for(100us);
            }
            game.kill();
        });
        try {
            game.ask("wander 1000000 " + std::to_string(round));
        } catch (const std::runtime_error&) {
        }
        killer.join();

        for (const char* name : {store, backup}) {
            const Json read = Json::parse(Files::read(dataFolder() / name).value_or(""), nullptr, false);
            ASSERT_TRUE(read.is_object()) << name << " after kill " << round;
            EXPECT_EQ(read.value("padding", ""), padding) << name << " after kill " << round;
        }
    }
    EXPECT_GT(whileWriting, kills / 2) << "Too few kills came while the store was being written.";

    reachTitle();
    EXPECT_FALSE(shows("recoveryDialog"));
    EXPECT_EQ(saved("padding"), padding);
    EXPECT_FALSE(fs::exists(dataFolder() / "preferences.json.unreadable-1"));
}

}  // namespace

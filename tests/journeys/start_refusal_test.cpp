// A data folder that the game cannot use now: the game says why in its window, in words that blame nothing that is
// whole, changes nothing, and once the fault is gone starts as the same player with all that they had.

#include <sys/mount.h>

#include <functional>

#include "tests/journeys/journey.h"
#include "tests/support/system_faults.h"

namespace {

namespace fs = std::filesystem;
using namespace SystemFaults;

class RefusedStart;

struct Case {
    const char* name;
    /// Gives false when this process lacks the rights to make it.
    std::function<bool(RefusedStart&)> fault;
    std::function<void(RefusedStart&)> mend;
    /// What the window says, in part.
    std::string told;
    /// Where the fault lies, within the data folder; empty for the folder itself.
    std::string place = {};
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

/// What the game keeps of the player. The lock holds nothing, and SQLite's own files beside the database come and go.
const char* const keptFiles[]{"preferences.json", "preferences.json.backup", "server.sqlite", "settings.json"};

class RefusedStart : public Journey, public testing::WithParamInterface<Case> {
public:
    fs::path at(const std::string& name) const { return name.empty() ? dataFolder() : dataFolder() / name; }

    std::optional<DatabaseHolder> holder;
    std::optional<DriveProcess> otherGame;

protected:
    RefusedStart() { address.clear(); }
    /// A disk laid over the data folder goes before the folder does.
    ~RefusedStart() override {
        quit();
        umount2(dataFolder().c_str(), MNT_DETACH);
    }

    std::map<std::string, std::string> kept() {
        std::map<std::string, std::string> files = filesIn(dataFolder());
        std::erase_if(files, [](const auto& file) { return std::ranges::count(keptFiles, file.first) == 0; });
        return files;
    }

    bool anythingSetAside() {
        return std::ranges::any_of(fs::directory_iterator(dataFolder()), [](const fs::directory_entry& entry) {
            return entry.path().filename().string().find("unreadable") != std::string::npos;
        });
    }
};

const Case cases[]{
    {"WhileAnotherGameUsesTheFolder",
     [](RefusedStart& test) {
         test.otherGame.emplace(std::vector<std::string>{"--data", test.dataFolder(), "--language", "en"});
         test.otherGame->ask("look");
         return true;
     },
     [](RefusedStart& test) { test.otherGame->finish(); },
     "Another copy of the game is already running with this data folder."},
    {"WhileAnotherProgramHoldsTheDatabase",
     [](RefusedStart& test) {
         test.holder.emplace(test.at("server.sqlite"));
         return true;
     },
     [](RefusedStart& test) { test.holder.reset(); },
     "Another program is using the game's own server data (server.sqlite) and did not let go of it.", "server.sqlite"},
    {"OnAFullDisk", [](RefusedStart& test) { return fillADiskOver(test.dataFolder()); },
     [](RefusedStart& test) { fs::remove(test.at("filler")); },
     "The disk that holds the data folder is full, so nothing can be saved."},
    {"InAFolderThatCannotBeWritten",
     [](RefusedStart& test) {
         fs::permissions(test.dataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
         test.asOrdinaryUser = true;
         return giveToOrdinaryUser(test.dataFolder());
     },
     [](RefusedStart& test) { fs::permissions(test.dataFolder(), fs::perms::owner_all); },
     "The data folder cannot be written, so nothing can be saved."},
    {"OnADiskMountedReadOnly", [](RefusedStart& test) { return mountReadOnly(test.dataFolder()); },
     [](RefusedStart& test) { umount(test.dataFolder().c_str()); },
     "The data folder cannot be written, so nothing can be saved."},
    {"WithADatabaseThatMayNotBeRead",
     [](RefusedStart& test) {
         fs::permissions(test.at("server.sqlite"), fs::perms::none);
         test.asOrdinaryUser = true;
         return giveToOrdinaryUser(test.dataFolder());
     },
     [](RefusedStart& test) {
         fs::permissions(test.at("server.sqlite"), fs::perms::owner_read | fs::perms::owner_write);
     },
     "The game is not allowed to read or write this file.", "server.sqlite"},
    {"WithSavedDataThatMayNotBeRead",
     [](RefusedStart& test) {
         fs::permissions(test.at("preferences.json"), fs::perms::none);
         test.asOrdinaryUser = true;
         return giveToOrdinaryUser(test.dataFolder());
     },
     [](RefusedStart& test) {
         fs::permissions(test.at("preferences.json"), fs::perms::owner_read | fs::perms::owner_write);
     },
     "The game is not allowed to read or write this file.", "preferences.json"},
    {"WithALockThatIsAFolder",
     [](RefusedStart& test) {
         fs::remove(test.at("lock"));
         return fs::create_directories(test.at("lock") / "inside");
     },
     [](RefusedStart& test) { fs::remove_all(test.at("lock")); },
     "Something that is not a file stands where the game keeps this file.", "lock"},
    {"WithALockThatMayNotBeRead",
     [](RefusedStart& test) {
         fs::permissions(test.at("lock"), fs::perms::none);
         test.asOrdinaryUser = true;
         return giveToOrdinaryUser(test.dataFolder());
     },
     [](RefusedStart& test) { fs::permissions(test.at("lock"), fs::perms::owner_read | fs::perms::owner_write); },
     "The game is not allowed to read or write this file.", "lock"},
};

TEST_P(RefusedStart, SaysWhyInTheWindowChangesNothingAndStartsOnceTheFaultIsGone) {
    const Case& test = GetParam();
    reachTitle();
    const Json id = saved("GenerateIdKeySave");
    save("StageClear", 12);
    quit();
    ASSERT_EQ(kept().size(), std::size(keptFiles));
    settings = nullptr;

    if (!test.fault(*this)) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    const auto before = kept();
    await("StartRefused");
    const std::string told = text("refusalDialog");
    EXPECT_THAT(told, testing::HasSubstr("The game cannot start"));
    EXPECT_THAT(told, testing::HasSubstr(test.told));
    EXPECT_THAT(told, testing::HasSubstr(at(test.place).string()));
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("damaged")));
    tap("refusalDialog.Quit");
    EXPECT_TRUE(run("effects")["quit"]);
    quit();
    EXPECT_EQ(kept(), before);
    EXPECT_FALSE(anythingSetAside());

    test.mend(*this);
    reachTitle();
    EXPECT_FALSE(shows("recoveryDialog"));
    EXPECT_EQ(saved("GenerateIdKeySave"), id);
    EXPECT_EQ(saved("StageClear"), 12);
    EXPECT_THAT(requests("user/register"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RefusedStart, testing::ValuesIn(cases), [](const auto& test) { return test.param.name; });

}  // namespace

namespace {

using DamagedOnAFullDisk = RefusedStart;

/// A damaged database is set aside only where a new one can take its place: before that, the game moves nothing.
TEST_F(DamagedOnAFullDisk, StaysWhereItIsUntilANewDatabaseCanBeMade) {
    reachTitle();
    const Json id = saved("GenerateIdKeySave");
    quit();
    settings = nullptr;
    ASSERT_TRUE(Files::write(at("server.sqlite"), std::string(100'000, 'x')));
    if (!fillADiskOver(dataFolder())) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    const auto before = kept();

    await("StartRefused");
    EXPECT_THAT(text("refusalDialog"), testing::HasSubstr("The disk that holds the data folder is full"));
    quit();
    EXPECT_EQ(kept(), before);
    EXPECT_FALSE(anythingSetAside());

    fs::remove(at("filler"));
    reachTitle();
    awaitShown("recoveryDialog");
    EXPECT_THAT(text("recoveryDialog"), testing::HasSubstr("The game's own server data was damaged and starts afresh"));
    EXPECT_NE(saved("GenerateIdKeySave"), id);
    EXPECT_TRUE(fs::exists(at("server.sqlite.unreadable-1")));
}

}  // namespace

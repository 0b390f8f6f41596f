#include <sys/stat.h>

#include "shell/quit_guard.h"
#include "shell/save_failure_notice.h"
#include "shell/save_then_confirm.h"
#include "shell/stage_progress.h"
#include "tests/support/store_on_disk.h"
#include "tests/support/system_faults.h"
#include "tests/support/widget_path.h"
#include "tests/support/world_test.h"

namespace {

class SaveFailure : public WorldTest {
protected:
    SaveFailure() { SaveFailureNotice::listen(); }

    static const SaveFailureNotice* notice() { return World::find<SaveFailureNotice>(); }
    static bool told() { return notice() && widgetAt(*notice(), "saveFailedDialog").visible(); }
    static nlohmann::json said(std::string_view property) {
        return propertyAt(*notice(), "saveFailedDialog", property);
    }
    static void close() { click(widgetAt(*notice(), "saveFailedDialog.Close")); }

    /// A folder of its own whose store holds `key`, saved and closed.
    static std::filesystem::path closedStoreHolding(const std::string& key, int value) {
        const std::filesystem::path folder = testing::TempDir() + "marrowgate-unsynced-" + std::to_string(getpid());
        std::filesystem::remove_all(folder);
        EXPECT_EQ(Preferences::open(folder), Preferences::OpenResult::Opened);
        Preferences::setInt(key, value);
        EXPECT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
        Preferences::close();
        return folder;
    }
};

/// Every write that the disk refuses reaches the notice, whoever asked for it, with the reason: once until a write
/// succeeds again, however often the store and later callers try again. What the player did and the store holds is
/// told of as kept until it is saved, and once the disk has taken it the player is told that it is saved. A purchase
/// that is taken back is told of as not made.
TEST_F(SaveFailure, EveryRefusedWriteIsToldOnceAndTheSaveThatFollows) {
    struct Asker {
        const char* who;
        std::function<void()> ask;
        bool takenBack;
        /// The stage progress is held, and saved once the disk takes it.
        bool held;
    };
    const auto buy = [] { changeThenConfirm([] { Preferences::setInt("DiamondSave", 1); }, [] { FAIL(); }); };
    const Asker askers[]{
        {"a solved stage", [] { StageProgress::setStageClear(3); }, false, true},
        {"the store's own write", [] { Preferences::setInt("StageClear", 3); }, false, true},
        {"a change that a screen confirms",
         [] { Preferences::setInt("StageClear", 3), saveThenConfirm([] { FAIL(); }); }, false, true},
        {"a purchase beside a solved stage", [&] { StageProgress::setStageClear(3), buy(); }, true, true},
        {"a purchase alone", buy, true, false},
    };
    for (const Asker& asker : askers) {
        SCOPED_TRACE(asker.who);
        const StoreOnDisk disk;
        disk.refuseWrites();
        asker.ask();
        wait(1);
        ASSERT_TRUE(told());
        EXPECT_EQ(said("title"), "saveFailedTitle");
        EXPECT_EQ(said("reason"), "saveFailedOther");
        EXPECT_EQ(said("takenBack"), asker.takenBack);
        EXPECT_EQ(said("keptUntilSaved"), asker.held);
        close();
        StageProgress::setStageClear(4);
        if (!asker.held) {
            // A purchase taken back held nothing, so the first change held is told of.
            ASSERT_TRUE(told());
            EXPECT_EQ(said("keptUntilSaved"), true);
            close();
        }
        Preferences::setInt("NoticeReturnSave", 0);
        wait(40);
        EXPECT_FALSE(told()) << "once, though the store and its callers tried again";

        disk.allowWrites();
        wait(31);
        EXPECT_EQ(told(), true);
        EXPECT_EQ(said("title"), "saveHeldSavedTitle");
        EXPECT_EQ(said("reason"), "saveHeldSaved");
        EXPECT_EQ(said("keptUntilSaved"), false);
        EXPECT_EQ(disk.onDisk("StageClear"), 4);
        EXPECT_EQ(disk.onDisk("DiamondSave"), nullptr);
        close();
        World::clear();
    }
}

/// Closing the notice, as after making room on the disk, writes a held change at once, however long the store would
/// wait by itself.
TEST_F(SaveFailure, ClosingTheNoticeTriesAHeldChangeAgainAtOnce) {
    const StoreOnDisk disk;
    disk.refuseWrites();
    Preferences::setInt("StageClear", 3);
    wait(60);
    ASSERT_TRUE(told());
    disk.allowWrites();
    close();
    EXPECT_EQ(disk.onDisk("StageClear"), 3);
    EXPECT_FALSE(Preferences::unsaved());
}

/// Quitting tries a waiting change once more; when it still cannot be saved the player is told so before the game
/// ends, and chooses between going back to the game, as to make room, and quitting without it.
TEST_F(SaveFailure, QuittingWithAChangeThatCannotBeSavedAsksFirst) {
    const StoreOnDisk disk;
    const auto asked = [] {
        const auto* guard = World::find<QuitGuard>();
        return guard && widgetAt(*guard, "quitUnsavedDialog").visible();
    };
    const auto choose = [](const char* button) {
        click(widgetAt(*World::find<QuitGuard>(), std::string("quitUnsavedDialog.") + button));
    };
    Preferences::setInt("StageClear", 3);
    QuitGuard::quit();
    EXPECT_TRUE(World::quitRequested()) << "the last try took the change";
    EXPECT_EQ(disk.onDisk("StageClear"), 3);
    World::clear();

    disk.refuseWrites();
    Preferences::setInt("StageClear", 4);
    QuitGuard::quit();
    EXPECT_FALSE(World::quitRequested());
    ASSERT_TRUE(asked());
    EXPECT_EQ(propertyAt(*World::find<QuitGuard>(), "quitUnsavedDialog", "reason"), "saveFailedOther");
    choose("Stay");
    EXPECT_FALSE(asked());
    EXPECT_FALSE(World::quitRequested());

    EXPECT_FALSE(QuitGuard::mayQuit()) << "as when the window is closed";
    choose("QuitAnyway");
    EXPECT_TRUE(World::quitRequested());
    EXPECT_TRUE(QuitGuard::mayQuit());
    EXPECT_TRUE(Preferences::unsaved()) << "what could not be saved is not said to be";
    disk.allowWrites();
}

/// A folder that cannot be opened lets every write take the file's place, but never be synced. The player is told so
/// once, under a title that does not say that nothing was saved, and without the words for what a closed game loses,
/// since the file holds it. Writing again would not help, so the store does not; later changes are written as ever,
/// and told of no more.
TEST_F(SaveFailure, AWriteThatTheFolderCannotSyncIsToldOnceAndNotWrittenAgain) {
    const std::filesystem::path folder = closedStoreHolding("StageClear", 1);
    enum Outcome { AsItShould, NotTold, ToldAgain, WrittenAgain, LaterChangeNotWritten };
    const int outcome = SystemFaults::withUnsyncableFolder(folder, [&] {
        Preferences::open(folder);
        const auto written = [&] {
            struct stat file {};
            return stat((folder / "preferences.json").c_str(), &file) == 0 ? file.st_ino : 0;
        };
        const auto before = written();
        Preferences::setInt("StageClear", 2);
        wait(1);
        if (!told() || said("title") != "saveUnconfirmedTitle" || said("reason") != "saveFolderUnsynced" ||
            said("keptUntilSaved") != false || said("takenBack") != false) {
            return NotTold;
        }
        if (written() == before) return NotTold;
        close();
        const auto last = written();
        for (int frame = 0; frame < 60 * Time::framesPerSecond; ++frame) {
            step();
            if (told()) return ToldAgain;
            if (written() != last) return WrittenAgain;
        }
        StageProgress::setStageClear(3);
        wait(1);
        if (told()) return ToldAgain;
        const nlohmann::json file =
            nlohmann::json::parse(Files::read(folder / "preferences.json").value_or(""), nullptr, false);
        return file.is_object() && file.value("StageClear", 0) == 3 ? AsItShould : LaterChangeNotWritten;
    });
    Preferences::close();
    std::filesystem::remove_all(folder);
    if (outcome == SystemFaults::cannotArrange) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    EXPECT_EQ(outcome, AsItShould);
}

/// Where the new file takes the old one's place but the folder cannot be synced, a purchase stands: it is confirmed
/// once, paid and delivered together in the game as in the file, and the player is told that the disk has not said
/// that it is kept. Left unconfirmed on the screen, it could be bought and paid for again.
TEST_F(SaveFailure, APurchaseThatTheFileTookInStandsAndIsTold) {
    const std::filesystem::path folder = closedStoreHolding("DiamondSave", 30);
    enum Outcome { AsItShould, NotConfirmedOnce, NotKept, NotTold };
    const int outcome = SystemFaults::withUnsyncableFolder(folder, [&] {
        namespace fs = std::filesystem;
        Preferences::open(folder);
        int confirmations = 0;
        const auto buy = [] {
            Preferences::setInt("DiamondSave", Preferences::getInt("DiamondSave") - 10);
            Preferences::setInt("KifuExtentionSave", 10);
        };
        if (!changeThenConfirm(buy, [&] { ++confirmations; })) return NotConfirmedOnce;
        if (confirmations != 1) return NotConfirmedOnce;
        if (Preferences::getInt("DiamondSave") != 20 || Preferences::getInt("KifuExtentionSave") != 10) {
            return NotKept;
        }
        if (!told() || said("reason") != "saveFolderUnsynced" || said("takenBack") != false ||
            said("keptUntilSaved") != false) {
            return NotTold;
        }
        fs::permissions(folder, fs::perms::owner_all);
        const nlohmann::json file =
            nlohmann::json::parse(Files::read(folder / "preferences.json").value_or(""), nullptr, false);
        if (!file.is_object() || file.value("DiamondSave", 0) != 20) return NotKept;
        return AsItShould;
    });
    Preferences::close();
    std::filesystem::remove_all(folder);
    if (outcome == SystemFaults::cannotArrange) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    EXPECT_EQ(outcome, AsItShould);
}

}  // namespace

#include "shell/save_failure_notice.h"
#include "shell/save_then_confirm.h"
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
};

/// A change that no screen confirms, as the progress of a stage, is saved by the store itself. When the disk refuses
/// that write the player is told once, that what they did is kept until it can be saved; a change that a screen
/// confirms is told of as not made.
TEST_F(SaveFailure, ThePlayerIsToldWhenTheStoresOwnWritesBeginToFail) {
    const StoreOnDisk disk;
    disk.refuseWrites();
    Preferences::setInt("StageClear", 3);
    wait(1);
    ASSERT_TRUE(told());
    EXPECT_EQ(said("reason"), "saveFailedOther");
    EXPECT_EQ(said("keptUntilSaved"), true);
    EXPECT_EQ(said("takenBack"), false);
    close();
    wait(3);
    EXPECT_FALSE(told());

    bool confirmed = false;
    EXPECT_FALSE(changeThenConfirm([] { Preferences::setInt("DiamondSave", 1); }, [&] { confirmed = true; }));
    EXPECT_FALSE(confirmed);
    ASSERT_TRUE(told());
    EXPECT_EQ(said("keptUntilSaved"), false);
    EXPECT_EQ(said("takenBack"), true);
    close();

    disk.allowWrites();
    wait(1);
    EXPECT_FALSE(told());
    EXPECT_EQ(disk.onDisk("StageClear"), 3);
    EXPECT_EQ(disk.onDisk("DiamondSave"), nullptr);
}

/// Where the new file takes the old one's place but the folder cannot be synced, a purchase stands: it is confirmed
/// once, paid and delivered together in the game as in the file, and the player is told that the disk has not said
/// that it is kept. Left unconfirmed on the screen, it could be bought and paid for again.
TEST_F(SaveFailure, APurchaseThatTheFileTookInStandsAndIsTold) {
    const std::filesystem::path folder = testing::TempDir() + "marrowgate-unsynced-" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    ASSERT_EQ(Preferences::open(folder), Preferences::OpenResult::Opened);
    Preferences::setInt("DiamondSave", 30);
    ASSERT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
    Preferences::close();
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
        if (!told() || said("reason") != "saveFailedUnconfirmed" || said("takenBack") != false ||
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

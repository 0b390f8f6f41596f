#include "shell/save_failure_notice.h"
#include "shell/save_then_confirm.h"
#include "tests/support/store_on_disk.h"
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

}  // namespace

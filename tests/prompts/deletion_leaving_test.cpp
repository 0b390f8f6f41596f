#include "prompts/account/account_deletion_manager.h"
#include "shell/save_data.h"
#include "tests/support/live_server_test.h"
#include "tests/support/widget_path.h"

namespace {

using LeavingAfterADeletion = LiveServerTest;

/// Once the account is deleted, what is stored after it, as by a pause or a late reply, is wiped as the screen goes,
/// so that the next start is a first one.
TEST_F(LeavingAfterADeletion, WipesWhatWasStoredSince) {
    auto& screen = World::add<AccountDeletionManager>();
    screen.OnClickDeleteButton();
    settle();
    ASSERT_TRUE(widgetAt(screen, "completeDialog").visible());
    SaveData::Sakin = 4;
    ASSERT_TRUE(Preferences::has(SaveData::Sakin.key()));
    screen.destroy();
    step();
    EXPECT_FALSE(Preferences::has(SaveData::Sakin.key()));
    EXPECT_FALSE(Preferences::unsaved());
}

}  // namespace

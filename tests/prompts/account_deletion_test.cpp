#include "prompts/account/account_deletion_manager.h"
#include "shell/loading.h"
#include "shell/save_data.h"
#include "tests/support/live_server_test.h"
#include "tests/support/widget_path.h"

namespace {

class AccountDeletion : public LiveServerTest {
protected:
    AccountDeletion() { SaveData::Sakin = 9; }

    AccountDeletionManager& screen = World::add<AccountDeletionManager>();
};

TEST_F(AccountDeletion, AMissingAddressIsAFailure) {
    Settings::apply(R"({"server": {"url": null}})"_json);
    screen.OnClickDeleteButton();
    EXPECT_TRUE(widgetAt(screen, "communicationErrorDialog").visible());
    EXPECT_FALSE(Loading::isOpen());
    AccountDeletionManager::RuntimeInitializeOnLoad();
    EXPECT_EQ(SaveData::Sakin, 9);
}

TEST_F(AccountDeletion, AFailureAfterTheScreenHasGoneStillCancelsTheWipe) {
    server.reset();
    screen.OnClickDeleteButton();
    EXPECT_TRUE(AccountDeletionManager::IsRequested());
    screen.destroy();
    settle();
    EXPECT_FALSE(AccountDeletionManager::IsRequested());
    EXPECT_FALSE(Loading::isOpen());
}

}  // namespace

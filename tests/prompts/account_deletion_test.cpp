#include "prompts/account/account_deletion_manager.h"
#include "shell/loading.h"
#include "shell/save_data.h"
#include "shell/save_failure_notice.h"
#include "tests/support/live_server_test.h"
#include "tests/support/store_on_disk.h"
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

/// A deletion whose request cannot be saved is not sent: else the server would delete an account that the device
/// keeps, and knows no deletion of. The player hears why, and the device keeps all.
TEST_F(AccountDeletion, ARequestThatCannotBeSavedIsNotSent) {
    const std::string id = Utility::GenerateId();
    const StoreOnDisk disk({Utility::GenerateIdKey.key(), Utility::SecretKey.key(), SaveData::Sakin.key()});
    disk.refuseWrites();
    screen.OnClickDeleteButton();
    EXPECT_TRUE(network.waiting.empty());
    settle();
    EXPECT_TRUE(network.finished.empty());
    EXPECT_TRUE(server->knowsUser(id));
    const auto* notice = World::find<SaveFailureNotice>();
    ASSERT_TRUE(notice && widgetAt(*notice, "saveFailedDialog").visible());
    EXPECT_EQ(propertyAt(*notice, "saveFailedDialog", "takenBack"), true);
    EXPECT_FALSE(AccountDeletionManager::IsRequested());
    EXPECT_FALSE(Loading::isOpen());

    disk.allowWrites();
    disk.restart();
    AccountDeletionManager::RuntimeInitializeOnLoad();
    EXPECT_EQ(SaveData::Sakin, 9);
    EXPECT_EQ(Utility::GenerateId(), id);
}

}  // namespace

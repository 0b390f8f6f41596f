#include "prompts/account/account_deletion_manager.h"

#include <functional>
#include <optional>
#include "shell/loading.h"
#include "shell/save_data.h"
#include "shell/save_failure_notice.h"
#include "tests/support/live_server_test.h"
#include "tests/support/store_on_disk.h"
#include "tests/support/system_faults.h"
#include "tests/support/widget_path.h"

namespace {

class AccountDeletion : public LiveServerTest {
protected:
    AccountDeletion() { SaveData::Sakin = 9; }

    AccountDeletionManager& screen = World::add<AccountDeletionManager>();

    /// Asks for the deletion, which the server carries out, and loses its answer; the network is whole again after.
    void deleteAndLoseTheAnswer() {
        const std::string id = Utility::GenerateId();
        network.alter = [](Http::Transfer& reply) { reply.text.clear(); };
        screen.OnClickDeleteButton();
        settle();
        ASSERT_TRUE(widgetAt(screen, "unconfirmedDialog").visible());
        ASSERT_FALSE(server->knowsUser(id));
        network.alter = {};
    }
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

/// A deletion that reached no server ends, but while the disk refuses to write that, the file still holds it, and the
/// next start would erase the device: the player is told so, not that nothing changed, and the store writes the end
/// again, so that once the disk takes it the device keeps all.
TEST_F(AccountDeletion, AnEndThatTheDiskRefusesIsToldAsPendingUntilItIsWritten) {
    const StoreOnDisk disk({Utility::GenerateIdKey.key(), Utility::SecretKey.key(), SaveData::Sakin.key()});
    server.reset();
    screen.OnClickDeleteButton();
    disk.refuseWrites();
    settle();
    EXPECT_TRUE(widgetAt(screen, "communicationErrorDialog").visible());
    EXPECT_EQ(propertyAt(screen, "communicationErrorDialog", "note"), "accountNotDeletedYetPendingNote");
    disk.allowWrites();
    EXPECT_EQ(disk.onDisk(AccountDeletionManager::IsRequestedKey), 1);

    EXPECT_EQ(Preferences::save(), Preferences::SaveResult::Saved);
    disk.restart();
    AccountDeletionManager::RuntimeInitializeOnLoad();
    EXPECT_EQ(SaveData::Sakin, 9);
}

/// A file that took the pending deletion, on a disk that would not confirm it, holds it for the next start to complete:
/// the request goes out, and the player is not told that nothing changed.
TEST_F(AccountDeletion, ARequestThatTheFileTookIsSentThoughTheDiskDidNotConfirmIt) {
    const StoreOnDisk disk({Utility::GenerateIdKey.key(), Utility::SecretKey.key(), SaveData::Sakin.key()});
    Preferences::close();
    enum Outcome { AsItShould, NotSent, NotInTheFile, ToldNothingChanged };
    const int outcome = SystemFaults::withUnsyncableFolder(disk.folder, [&] {
        Preferences::open(disk.folder);
        screen.OnClickDeleteButton();
        if (network.waiting.empty()) return NotSent;
        const auto* notice = World::find<SaveFailureNotice>();
        if (notice && propertyAt(*notice, "saveFailedDialog", "takenBack") == true) return ToldNothingChanged;
        std::filesystem::permissions(disk.folder, std::filesystem::perms::owner_all);
        return disk.onDisk(AccountDeletionManager::IsRequestedKey) == 1 ? AsItShould : NotInTheFile;
    });
    if (outcome == SystemFaults::cannotArrange) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    EXPECT_EQ(outcome, AsItShould);
}

/// A deletion that reached no server ends in the file, though its folder, which would not let itself be synced by
/// then, cannot make that last through a power cut: the player is told that the account was not deleted, not that
/// the next start erases the device.
TEST_F(AccountDeletion, AnEndInAFolderThatCannotBeSyncedIsToldAsTheEnd) {
    const StoreOnDisk disk({Utility::GenerateIdKey.key(), Utility::SecretKey.key(), SaveData::Sakin.key()});
    Preferences::close();
    server.reset();
    enum Outcome { AsItShould, ToldPending, StillPending };
    const int outcome = SystemFaults::withUnsyncableFolder(disk.folder, [&] {
        std::filesystem::permissions(disk.folder, std::filesystem::perms::owner_all);
        Preferences::open(disk.folder);
        screen.OnClickDeleteButton();
        std::filesystem::permissions(disk.folder,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
        settle();
        std::filesystem::permissions(disk.folder, std::filesystem::perms::owner_all);
        if (propertyAt(screen, "communicationErrorDialog", "note") != "accountNotDeletedNote") return ToldPending;
        return disk.onDisk(AccountDeletionManager::IsRequestedKey) == 0 ? AsItShould : StillPending;
    });
    if (outcome == SystemFaults::cannotArrange) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    EXPECT_EQ(outcome, AsItShould);
}

/// How the answer to a deletion reaches the game, and what the game must make of it.
struct Answer {
    enum class Before { Nothing, ForgetPlayer, OtherSecret, ServerDown, NoNetwork, OwnStorageReadOnly };

    const char* name;
    /// Done to the game or the server before the request is sent.
    Before before = Before::Nothing;
    /// Done to the reply as it arrives.
    std::function<void(Http::Transfer&)> alter;
    /// The reply comes only after the request's time limit.
    bool late = false;
    /// Whether the server has the account afterwards; nothing where it cannot be asked.
    std::optional<bool> serverKeeps;
    /// Whether the deletion is pending, to be completed at the next start.
    bool pending;
    /// The dialog that the player sees.
    std::string dialog;
    /// The keys of the error dialog's title and sentence.
    std::string title = "accountNotDeleted";
    std::string note = "accountNotDeletedNote";
};

void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.name;
}

using enum Answer::Before;

const Answer answers[]{
    {.name = "Confirmed", .serverKeeps = false, .pending = false, .dialog = "completeDialog"},
    // A second deletion, after one whose answer was lost: the account is gone, which is what the player asked.
    {.name = "ForAPlayerTheServerDoesNotKnow",
     .before = ForgetPlayer,
     .serverKeeps = true,
     .pending = false,
     .dialog = "completeDialog"},
    {.name = "Cut",
     .alter = [](Http::Transfer& reply) { reply.text.resize(reply.text.size() / 2); },
     .serverKeeps = false,
     .pending = true,
     .dialog = "unconfirmedDialog"},
    // A damaged answer may read as a refusal; only the server's own refusals are taken as one.
    {.name = "WithADamagedErrorText",
     .alter = [](Http::Transfer& reply) { reply.text = R"({"eof": true, "error": "Habu fan"})"; },
     .serverKeeps = false,
     .pending = true,
     .dialog = "unconfirmedDialog"},
    {.name = "AsAServerFault",
     .alter = [](Http::Transfer& reply) { reply.error = "500 server fault"; },
     .serverKeeps = false,
     .pending = true,
     .dialog = "unconfirmedDialog"},
    {.name = "Late", .late = true, .serverKeeps = false, .pending = true, .dialog = "unconfirmedDialog"},
    {.name = "Refused",
     .before = OtherSecret,
     .serverKeeps = true,
     .pending = false,
     .dialog = "communicationErrorDialog",
     .title = "accountRefused",
     .note = "accountRefusedNote"},
    {.name = "NeverSent", .before = ServerDown, .pending = false, .dialog = "communicationErrorDialog"},
    // Without any network the request fails while it is being made, before the game holds it.
    {.name = "WithoutANetwork", .before = NoNetwork, .pending = false, .dialog = "communicationErrorDialog"},
    // The game's own server could not write the deletion, so none was made; the device's storage is to blame.
    {.name = "RefusedByTheOwnServersStorage",
     .before = OwnStorageReadOnly,
     .pending = false,
     .dialog = "communicationErrorDialog",
     .title = "accountRefused",
     .note = "ownStorageNotWritableText"},
};

class AccountDeletionAnswer : public AccountDeletion, public testing::WithParamInterface<Answer> {};

TEST_P(AccountDeletionAnswer, LeavesNoPlayerWhomTheServerHasDeleted) {
    const Answer& answer = GetParam();
    const std::string id = Utility::GenerateId();
    constexpr const char* otherId = "0123456789abcdef0123456789abcdef";
    if (answer.before == ForgetPlayer) Utility::setGenerateId(otherId);
    if (answer.before == OtherSecret) Utility::setSecret(otherId);
    if (answer.before == ServerDown) server.reset();
    std::optional<Host> noNetwork;
    if (answer.before == NoNetwork) noNetwork.emplace();
    if (answer.before == OwnStorageReadOnly) {
        Http::serverIsOwn = true;
        server->execute("PRAGMA query_only = 1");
    }
    network.alter = answer.alter;
    screen.OnClickDeleteButton();
    if (answer.late) {
        wait(QB::Json::JsonRequest::DefaultTimeLimit + 1);
        EXPECT_FALSE(network.waiting.empty());
    }
    settle();

    if (answer.serverKeeps) {
        EXPECT_EQ(server->knowsUser(id), *answer.serverKeeps);
    }
    EXPECT_EQ(AccountDeletionManager::IsRequested(), answer.pending);
    for (const char* dialog : {"completeDialog", "unconfirmedDialog", "communicationErrorDialog"}) {
        EXPECT_EQ(widgetAt(screen, dialog).visible(), dialog == answer.dialog) << dialog;
    }
    EXPECT_EQ(propertyAt(screen, "communicationErrorDialog", "title"), answer.title);
    EXPECT_EQ(propertyAt(screen, "communicationErrorDialog", "note"), answer.note);
    EXPECT_FALSE(Loading::isOpen());

    // The next start completes what is pending; a deletion that did not happen keeps all.
    const bool gone = answer.dialog != "communicationErrorDialog";
    AccountDeletionManager::RuntimeInitializeOnLoad();
    EXPECT_EQ(SaveData::Sakin, gone ? 0 : 9);
    EXPECT_EQ(Utility::GenerateId().empty(), gone);
}

INSTANTIATE_TEST_SUITE_P(, AccountDeletionAnswer, testing::ValuesIn(answers),
                         [](const testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

/// A deletion whose outcome is unknown can be finished at once: the server no longer knows the player.
TEST_F(AccountDeletion, TryingAgainAfterALostAnswerCompletesTheDeletion) {
    deleteAndLoseTheAnswer();
    click(widgetAt(screen, "unconfirmedDialog.TryAgain"));
    settle();
    EXPECT_TRUE(widgetAt(screen, "completeDialog").visible());
    EXPECT_FALSE(widgetAt(screen, "unconfirmedDialog").visible());
    EXPECT_EQ(SaveData::Sakin, 0);
    EXPECT_TRUE(Utility::GenerateId().empty());
}

/// A second try that cannot reach the server, or whose request cannot be saved, says nothing of the first, which the
/// server may have carried out: the deletion stays pending, and the next start completes it.
class SecondDeletionTry : public AccountDeletion, public testing::WithParamInterface<bool> {};

TEST_P(SecondDeletionTry, ThatFailsKeepsTheFirstPending) {
    const bool refuseWrites = GetParam();
    const StoreOnDisk disk({Utility::GenerateIdKey.key(), Utility::SecretKey.key(), SaveData::Sakin.key()});
    deleteAndLoseTheAnswer();
    if (refuseWrites) {
        SaveData::Sakin = 10;
        disk.refuseWrites();
    } else {
        Settings::apply(R"({"server": {"url": null}})"_json);
    }
    click(widgetAt(screen, "unconfirmedDialog.TryAgain"));
    settle();
    EXPECT_TRUE(AccountDeletionManager::IsRequested());
    EXPECT_TRUE(widgetAt(screen, "unconfirmedDialog").visible());
    EXPECT_FALSE(widgetAt(screen, "communicationErrorDialog").visible());
    EXPECT_FALSE(Loading::isOpen());

    if (refuseWrites) disk.allowWrites();
    Preferences::save();
    disk.restart();
    AccountDeletionManager::RuntimeInitializeOnLoad();
    EXPECT_TRUE(Utility::GenerateId().empty());
    EXPECT_EQ(SaveData::Sakin, 0);
}

INSTANTIATE_TEST_SUITE_P(, SecondDeletionTry, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "NotSaved" : "NeverSent");
                         });

}  // namespace

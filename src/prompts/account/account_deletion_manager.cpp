#include "prompts/account/account_deletion_manager.h"

#include "prompts/account/account_deletion.h"
#include "runtime/world.h"
#include "server/wire/own_storage.h"
#include "shell/loading.h"
#include "shell/save_failure_notice.h"

void AccountDeletionManagerBase::setIsRequested(bool requested) {
    Preferences::setInt(IsRequestedKey, requested ? 1 : 0);
    Preferences::save();
}

void AccountDeletionManagerBase::RuntimeInitializeOnLoad() {
    if (IsRequested()) wipe();
}

void AccountDeletionManagerBase::OnClickQuitButton() {
    World::requestQuit();
}

void AccountDeletionManagerBase::wipe() {
    Preferences::removeAll();
    Preferences::save();
}

void AccountDeletionManager::RequestAccountDeletion() {
    // A deletion is pending in a run only after one whose answer was lost, which the server may have carried out: that
    // one stays pending whatever this one meets.
    const bool sentBefore = IsRequested();
    // The pending deletion is on the disk before the request leaves: a device that did not know of it would keep a
    // player whom the server has deleted. When the disk refuses it, nothing is sent, and the player is told why.
    const Preferences::SaveResult result = Preferences::saveChange([] { Preferences::setInt(IsRequestedKey, 1); });
    if (result != Preferences::SaveResult::Saved) {
        // Even where the file may have taken it in, no deletion is pending that the next start would complete.
        if (!sentBefore) setIsRequested(false);
        using enum Preferences::SaveResult;
        SaveFailureNotice::tell(result == Unconfirmed ? Failed : result, true);
        if (sentBefore) unconfirmedDialog.show();
        return;
    }
    Loading::Open();
    cancel.enabled = false;
    // The outcome must reach the store even if the screen has gone by then.
    const Weak<AccountDeletionManager> screen = this;
    QB::AccountDeletion::RequestAccountDelete([screen](const QB::Json::JsonBase&) { Success(screen); },
                                              [screen, sentBefore](QB::AccountDeletion::Failure failure) {
                                                  // This request never left, but the one before may have deleted the
                                                  // account.
                                                  using enum QB::AccountDeletion::Failure;
                                                  Failure(screen, sentBefore && failure == NotSent ? Unknown : failure);
                                              });
}

void AccountDeletionManager::Success(AccountDeletionManager* screen) {
    Deleted = true;
    wipe();
    Loading::Close();
    if (!screen) return OnClickQuitButton();
    screen->confirmDialog.hide();
    screen->completeDialog.show();
}

void AccountDeletionManager::Failure(AccountDeletionManager* screen, QB::AccountDeletion::Failure failure) {
    using enum QB::AccountDeletion::Failure;
    // The server may have deleted the account, so the pending deletion stays for the next start to complete.
    if (failure != Unknown) setIsRequested(false);
    Loading::Close();
    if (!screen) return;
    if (failure == Unknown) return screen->unconfirmedDialog.show();
    screen->cancel.enabled = true;
    const bool refused = failure == Refused;
    screen->title = Wire::failureKey(refused ? "accountRefused" : "accountNotDeleted", true);
    screen->note = Wire::failureKey(refused ? "accountRefusedNote" : "accountNotDeletedNote");
    screen->communicationErrorDialog.show();
}

void AccountDeletionManager::onDestroy() {
    // A pause or a late reply may have stored something since, and the next start must be a first one.
    if (Deleted) wipe();
}

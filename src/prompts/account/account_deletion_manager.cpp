#include "prompts/account/account_deletion_manager.h"

#include "prompts/account/account_deletion.h"
#include "runtime/world.h"
#include "server/wire/own_storage.h"
#include "shell/loading.h"
#include "shell/save_failure_notice.h"

Preferences::SaveResult AccountDeletionManagerBase::setIsRequested(bool requested) {
    Preferences::setInt(IsRequestedKey, requested ? 1 : 0);
    return Preferences::save();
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
    // The pending deletion is in the file before the request leaves: a device that did not know of it would keep a
    // player whom the server has deleted. When the disk refuses it, the file is as it was and nothing is sent, and the
    // player is told why. A file that took it but whose disk would not confirm it holds it all the same, and the next
    // start would complete it, so the deletion goes ahead; the store writes it again until the disk confirms it.
    const Preferences::SaveResult result = Preferences::saveChange([] { Preferences::setInt(IsRequestedKey, 1); });
    if (!Preferences::inFile(result)) {
        SaveFailureNotice::tell(result, true);
        if (sentBefore) unconfirmedDialog.show();
        return;
    }
    Loading::Open();
    cancel.enabled = false;
    // The outcome must reach the store even if the screen has gone by then.
    const Weak<AccountDeletionManager> screen = this;
    QB::AccountDeletion::RequestAccountDelete(
        [screen](const QB::Json::JsonBase&) { Success(screen); },
        [screen, sentBefore](QB::AccountDeletion::Failure failure, const Wire::Failure& why) {
            // This request never left, but the one before may have deleted the account.
            using enum QB::AccountDeletion::Failure;
            Failure(screen, sentBefore && failure == NotSent ? Unknown : failure, why);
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

void AccountDeletionManager::Failure(AccountDeletionManager* screen, QB::AccountDeletion::Failure failure,
                                     const Wire::Failure& why) {
    using enum QB::AccountDeletion::Failure;
    // The server may have deleted the account, so the pending deletion stays for the next start to complete.
    // Otherwise it ends; while the file still holds it, as on a full disk, the store holds its end and writes it
    // again, and the player is told that the next start erases the device unless a write takes it first.
    const bool endedInTheFile = failure == Unknown || Preferences::inFile(setIsRequested(false));
    Loading::Close();
    if (!screen) return;
    if (failure == Unknown) return screen->unconfirmedDialog.show();
    screen->cancel.enabled = true;
    // The game's own server refused it for the device's storage: the title says what did not happen, the sentence why.
    const bool refused = failure == Refused;
    const bool storage = why.storage != Wire::OwnStorage::Sound;
    screen->title = refused || storage ? "accountRefused" : "accountNotDeleted";
    screen->note = !endedInTheFile ? "accountNotDeletedYetPendingNote"
                                   : Wire::failureKey(why, refused ? "accountRefusedNote" : "accountNotDeletedNote");
    screen->communicationErrorDialog.show();
}

void AccountDeletionManager::onDestroy() {
    // A pause or a late reply may have stored something since, and the next start must be a first one.
    if (Deleted) wipe();
}

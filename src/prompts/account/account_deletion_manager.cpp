#include "prompts/account/account_deletion_manager.h"

#include "prompts/account/account_deletion.h"
#include "runtime/world.h"
#include "shell/loading.h"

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
    setIsRequested(true);
    Loading::Open();
    cancel.enabled = false;
    // The outcome must reach the store even if the screen has gone by then.
    const Weak<AccountDeletionManager> screen = this;
    QB::AccountDeletion::RequestAccountDelete([screen](const QB::Json::JsonBase&) { Success(screen); },
                                              [screen] { Failure(screen); });
}

void AccountDeletionManager::Success(AccountDeletionManager* screen) {
    Deleted = true;
    wipe();
    Loading::Close();
    if (!screen) return OnClickQuitButton();
    screen->confirmDialog.hide();
    screen->completeDialog.show();
}

void AccountDeletionManager::Failure(AccountDeletionManager* screen) {
    setIsRequested(false);
    Loading::Close();
    if (!screen) return;
    screen->cancel.enabled = true;
    screen->communicationErrorDialog.show();
}

void AccountDeletionManager::onDestroy() {
    // A pause or a late reply may have stored something since, and the next start must be a first one.
    if (Deleted) wipe();
}

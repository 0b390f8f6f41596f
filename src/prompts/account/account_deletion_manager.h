#pragma once

#include "prompts/account/account_deletion.h"
#include "runtime/component.h"
#include "runtime/preferences.h"
#include "runtime/run_modes.h"
#include "util/ui/back_key_claim.h"
#include "util/ui/dismiss_button.h"

/// Remembers a deletion that is under way, so that one whose reply never came is completed at the next start.
class AccountDeletionManagerBase : public Component {
public:
    static constexpr const char* IsRequestedKey = "AccountDeletionManager.IsRequested";

    static bool IsRequested() { return Preferences::getInt(IsRequestedKey) == 1; }
    /// Stores the flag and writes the store; a write that fails holds it, and the store writes it again later.
    static Preferences::SaveResult setIsRequested(bool requested);

    /// Empties the store if a deletion is pending. It must run before anything else reads the store.
    static void RuntimeInitializeOnLoad();

    void OnClickDeleteButton() { RequestAccountDeletion(); }
    static void OnClickQuitButton();

protected:
    static void wipe();

    virtual void RequestAccountDeletion() = 0;
};

/// Has the server delete the account, and then forgets the player on this device too. A deletion that the server may
/// have carried out stays pending until it is confirmed or the next start completes it, so the device never keeps a
/// player whom the server has deleted.
class AccountDeletionManager : public AccountDeletionManagerBase {
public:
    static inline bool& Deleted = RunModes::accountDeleted;

protected:
    void RequestAccountDeletion() override;
    void onDestroy() override;

private:
    /// `screen` is null once it has been left.
    static void Success(AccountDeletionManager* screen);
    static void Failure(AccountDeletionManager* screen, QB::AccountDeletion::Failure failure, const Wire::Failure& why);

    Button openButton{*this, "OpenAccountDeletion", [this] { confirmDialog.show(); }};

    Dialog confirmDialog{*this, "confirmDialog", "dialogs/AccountDeletion.qml"};
    Button deleteButton{confirmDialog, "OnClickDeleteButton", [this] { OnClickDeleteButton(); }};
    DismissButton cancel{confirmDialog};

    Dialog completeDialog{*this, "completeDialog", "dialogs/AccountDeleted.qml"};
    Button quitButton{completeDialog, "OnClickQuitButton", OnClickQuitButton};

    Dialog communicationErrorDialog{*this, "communicationErrorDialog", "dialogs/AccountNotDeleted.qml"};
    /// The keys of its texts: the network, the server's refusal, or the storage of the game's own server.
    Property<std::string> title{communicationErrorDialog, "title", "accountNotDeleted"};
    Property<std::string> note{communicationErrorDialog, "note", "accountNotDeletedNote"};
    DismissButton closeError{communicationErrorDialog};

    /// The account may be gone: the player may only try again or quit, and the next start completes the deletion.
    Dialog unconfirmedDialog{*this, "unconfirmedDialog", "dialogs/AccountDeletionUnconfirmed.qml"};
    Button tryAgain{unconfirmedDialog, "TryAgain", [this] {
                        unconfirmedDialog.hide();
                        OnClickDeleteButton();
                    }};
    Button quitUnconfirmed{unconfirmedDialog, "OnClickQuitButton", OnClickQuitButton};
    BackKeyClaim stayUnconfirmed{unconfirmedDialog, [] {}};
};

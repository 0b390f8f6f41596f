#pragma once

#include "runtime/component.h"
#include "runtime/preferences.h"
#include "runtime/run_modes.h"
#include "util/ui/dismiss_button.h"

/// Remembers a deletion that is under way, so that one whose reply never came is completed at the next start.
class AccountDeletionManagerBase : public Component {
public:
    static constexpr const char* IsRequestedKey = "AccountDeletionManager.IsRequested";

    static bool IsRequested() { return Preferences::getInt(IsRequestedKey) == 1; }
    static void setIsRequested(bool requested);

    /// Empties the store if a deletion is pending. It must run before anything else reads the store.
    static void RuntimeInitializeOnLoad();

    void OnClickDeleteButton() { RequestAccountDeletion(); }
    static void OnClickQuitButton();

protected:
    static void wipe();

    virtual void RequestAccountDeletion() = 0;
};

/// Has the server delete the account, and then forgets the player on this device too.
class AccountDeletionManager : public AccountDeletionManagerBase {
public:
    static inline bool& Deleted = RunModes::accountDeleted;

protected:
    void RequestAccountDeletion() override;
    void onDestroy() override;

private:
    /// `screen` is null once it has been left.
    static void Success(AccountDeletionManager* screen);
    static void Failure(AccountDeletionManager* screen);

    Button openButton{*this, "OpenAccountDeletion", [this] { confirmDialog.show(); }};

    Dialog confirmDialog{*this, "confirmDialog", "dialogs/AccountDeletion.qml"};
    Button deleteButton{confirmDialog, "OnClickDeleteButton", [this] { OnClickDeleteButton(); }};
    DismissButton cancel{confirmDialog};

    Dialog completeDialog{*this, "completeDialog", "dialogs/AccountDeleted.qml"};
    Button quitButton{completeDialog, "OnClickQuitButton", OnClickQuitButton};

    Dialog communicationErrorDialog{*this, "communicationErrorDialog", "dialogs/AccountNotDeleted.qml"};
    DismissButton closeError{communicationErrorDialog};
};

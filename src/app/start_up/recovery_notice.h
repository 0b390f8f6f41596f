#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/recovery.h"
#include "runtime/ui/dialog.h"
#include "runtime/ui/list.h"
#include "util/ui/dismiss_button.h"

/// One sentence of the notice: the key of its text, and what stands for the text's "%1".
class RecoverySentence : public Panel {
public:
    RecoverySentence(Bindable& owner, std::string key, std::string detail = {});

    /// The first sentence about a file.
    Property<bool> opens{*this, "opens"};

private:
    Property<std::string> sentence;
    Property<std::string> detail;
};

/// Tells the player on the title menu what start-up found damaged, and what it reset, dropped or took from a backup.
/// The notice comes back at every visit until the player closes it.
class RecoveryNotice : public Component {
protected:
    void onStart() override;

private:
    /// Says what was lost: the last save, when the one before was taken in its place, or the values that were reset.
    void tellOfSavedValues(const Recovery::Finding& finding);
    void Close();

    Dialog recoveryDialog{*this, "recoveryDialog", "dialogs/RecoveryNotice.qml"};
    /// The key of the title: the player's own settings file is never changed, so a notice of it alone repaired nothing.
    Property<std::string> title{recoveryDialog, "title", "recoveryTitle"};
    List<RecoverySentence> sentences{recoveryDialog, "sentences"};
    DismissButton close{recoveryDialog, "Close", [this] { Close(); }};
};

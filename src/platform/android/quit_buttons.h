#pragma once

#include "platform/android/alert_dialog.h"
#include "platform/android/android_button.h"
#include "platform/android/android_menu.h"

namespace Quill::Android {

/// Asks with the phone's alert whether to quit.
class AndroidButtonDialogQuit : public AndroidButton {
public:
    explicit AndroidButtonDialogQuit(KeyCode key = KeyCode::Escape);

    static void Positive() { World::requestQuit(); }
    static void Negative() {}

    /// For devices of Japan and for all others. A button without a receiver gets this object when it wakes.
    AlertDialog::Paramater jp, us;

protected:
    void onWake() override;
    void Execute() override;
};

/// Opens the phone's menu at the end of the frame.
class AndroidButtonMenuQuit : public AndroidButton {
public:
    /// The entries that the phone's menu has room for.
    static constexpr int MenuCount = 6;

    using AndroidButton::AndroidButton;

    AndroidMenu::Items item;

protected:
    void Execute() override;
};

}  // namespace Quill::Android

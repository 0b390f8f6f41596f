#pragma once

#include "runtime/component.h"
#include "runtime/ui/widget.h"
#include "server/userproblems/ban_flags.h"

/// Asks the server whether the player is banned. A check that fails counts as not banned.
class GetUserProblemNGUser : public Component, public BanFlags {
protected:
    void onWake() override;
};

/// Shows a widget either to banned players only or to all others. Until a running check has been answered, the widget
/// stays as the check before left it, so add this first.
class BanSwitch : public Component {
protected:
    BanSwitch(Widget& target, bool forBanned);
    void onUpdate() override;

private:
    void apply() const { target_.setVisible(BanFlags::IsNG == forBanned_); }

    Widget& target_;
    bool forBanned_;
};

/// For banned players only.
struct NGUserButton : BanSwitch {
    explicit NGUserButton(Widget& target) : BanSwitch(target, true) {}
};

/// For all others.
struct NGUserButton2 : BanSwitch {
    explicit NGUserButton2(Widget& target) : BanSwitch(target, false) {}
};

#pragma once

#include "runtime/ui/widgets.h"

/// One day of the login bonus's cycle.
class LoginBonusIcon : public Panel {
public:
    /// `egg1`: still to come; `egg2`: today's, just received; `egg3`: a past day, which no longer shows its gift.
    enum class State { egg1, egg2, egg3 };

    explicit LoginBonusIcon(Bindable& owner) : Panel(owner, "day") {}

    Property<State> state{*this, "state"};
    Label numText{*this, "numText"};
    Picture giftImage{*this, "giftImage"};
};

#pragma once

#include "runtime/ui/widgets.h"

/// One day of the login bonus's cycle.
class LoginBonusIcon : public Panel {
public:
    /// `egg1`: still to come; `egg2`: today's, just received; `egg3`: a past day, which no longer shows its gift.
    enum class State { egg1, egg2, egg3 };

    explicit LoginBonusIcon(Bindable& owner) : Panel(owner, "day") {}

    void setState(State state) {
        state_ = state;
        numText.setVisible(state != State::egg3);
        giftImage.setVisible(state != State::egg3);
    }

    Label numText{*this, "numText"};
    Picture giftImage{*this, "giftImage"};

private:
    Property<State> state_{*this, "state"};
};

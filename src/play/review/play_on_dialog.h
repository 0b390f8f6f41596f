#pragma once

#include "runtime/ui/dialog.h"
#include "util/ui/buttons.h"
#include "util/ui/dismiss_button.h"

/// Asks against whom play is to go on from a reviewed position.
class PlayOnDialog : public Dialog {
public:
    enum BattleType : int { againstComputer, twoPersons };

    PlayOnDialog(Bindable& owner, Action start);

    /// Selects this level, or the nearest there is.
    void CpuSetUp(int level);
    void BattleTypeChenge(int index);

    int kansouCPU() const { return cpuLevelDd.value; }
    int battleType = againstComputer;

private:
    Button computer{*this, "againstComputer", [this] { BattleTypeChenge(againstComputer); }};
    Button person{*this, "twoPersons", [this] { BattleTypeChenge(twoPersons); }};
    ButtonCover battleTypeButtonCover{&computer, &person};
    DropDown cpuLevelDd{*this, "cpuLevelDd"};
    Panel cpuCover{*this, "cpuCover", hidden};
    Button start;
    DismissButton close{*this};
};

#pragma once

#include "runtime/component.h"
#include "runtime/preferences.h"
#include "runtime/ui/widgets.h"
#include "shell/bounded_saves.h"
#include "shell/shogi_singleton.h"
#include "util/ui/buttons.h"

/// The choices before a game. Each is stored at once, and the play settings follow.
class TaikyokuSetUpManager : public Component {
public:
    enum class Kind { Normal, Guidance };
    enum BattleType : int { againstComputer, twoPersons };

    static inline const Saved<int> battleType{"battleType"};
    /// 0 when the person moves first.
    static inline const Saved<int> senteType{"senteType"};
    /// The computer's level, `Cpu0` to `Cpu13`.
    static inline const SavedNumber cpuLevel{"cpuLevel", 0, 0, ShogiSingleton::CpuLevelMax - 1};

    explicit TaikyokuSetUpManager(Kind kind);

    /// Writes the players into the play settings.
    static void BattleSetUp();

    void BattleTypeChenge(int index);
    void SenteTypeChenge(int index);
    void HintTypeChenge(int index);
    static void CPUlevelChenge(int level);
    static void CPUTacticsChenge(int index);

    static void NormalGameStart();
    static void GuidanceGameStart();

protected:
    void onStart() override;

private:
    /// Two buttons, "first" and "second", of which one is chosen.
    struct Choice : Panel {
        Choice(Bindable& owner, std::string name, const std::function<void(int)>& chosen);

        Button first, second;
        ButtonCover cover{&first, &second};
    };

    void showChoices();

    Choice battleTypes{*this, "battleType", [this](int index) { BattleTypeChenge(index); }};
    Choice senteTypes{*this, "senteType", [this](int index) { SenteTypeChenge(index); }};
    Choice hintTypes{*this, "hintType", [this](int index) { HintTypeChenge(index); }};
    DropDown cpuLevelDd{*this, "cpuLevelDd", CPUlevelChenge};
    DropDown cpuTacticsDd{*this, "cpuTacticsDd", CPUTacticsChenge};
    Panel cpuCover{*this, "cpuCover", hidden};
    Panel tebanCover{*this, "tebanCover", hidden};
    Button normalStart{*this, "NormalGameStart", NormalGameStart};
    Button guidanceStart{*this, "GuidanceGameStart", GuidanceGameStart};
};

/*
 * Declares a panel whose buttons and drop-downs each pass a press or a chosen level to one
 * handler. `CpuModeChange` is the one handler that works on the panel itself, so its button
 * captures `this`; the other handlers are static.
 */
#pragma once

#include "runtime/ui/widgets.h"

/// The title's controls for developers, shown only with `--debug`.
class DeveloperMenu : public Panel {
public:
    explicit DeveloperMenu(Bindable& owner);

    void CpuModeChange();
    static void CPUlevelChenge1(int level);
    static void CPUlevelChenge2(int level);
    static void DiamonDebugButton();
    static void SakinDebugButton();
    static void TumeshogiSetUp();
    static void KifuPlaySetUpDevelopMode();
    /// Opens the review of a sample game.
    static void Debug_Kansousen();

private:
    void writeCpuMode();
    static void grantLoginBonus();
    static void fetchOffers();

    Button cpuText{*this, "CpuModeChange", [this] { CpuModeChange(); }};
    // A drop-down's handler takes the chosen level as an int, where a button's handler takes
    // nothing, so the two kinds cannot share a handler.
    DropDown cpuLevelDd1{*this, "cpuLevelDd1", CPUlevelChenge1};
    DropDown cpuLevelDd2{*this, "cpuLevelDd2", CPUlevelChenge2};
    Button diamonds{*this, "DiamonDebugButton", DiamonDebugButton};
    Button sakin{*this, "SakinDebugButton", SakinDebugButton};
    Button loginBonus{*this, "LoginBonusDebug", grantLoginBonus};
    Button offers{*this, "DebugOpenButton", fetchOffers};
    Button problemFromRecord{*this, "TumeshogiSetUp", TumeshogiSetUp};
    Button recordTools{*this, "KifuPlaySetUpDevelopMode", KifuPlaySetUpDevelopMode};
    Button sampleReview{*this, "Debug_Kansousen", Debug_Kansousen};
};

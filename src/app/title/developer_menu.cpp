/*
 * Sets up a developer panel that shows only in debug runs, and carries out its buttons. The
 * computer players' mode and levels are static values of GameMoveController, so they outlast the
 * panel, and the constructor reads them back into the controls. The other buttons credit currency,
 * call a manager found in the world or change scene.
 */
#include "app/title/developer_menu.h"

#include "ads/rewards/currency/currency.h"
#include "ads/rewards/login/login_bonus_manager.h"
#include "ads/rewards/offers/incentive_manager.h"
#include "catalogue/stage_data.h"
#include "play/board/game_move_controller.h"
#include "runtime/run_modes.h"
#include "runtime/world.h"
#include "shell/handover.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "shell/shogi_singleton.h"

namespace {

constexpr int freeDiamonds = 100;
constexpr int freeSakin = 3;

constexpr int sampleId = 123;
constexpr int sampleCount = 102;
// Each move takes six characters: the square left, the square reached and the piece as it stands
// afterwards, so 2726FU is a pawn going from 27 to 26. A start of 00 is a drop from the hand, as
// in 0055KE.
constexpr std::string_view sampleMoves =
    "2726FU8384FU2625FU8485FU7776FU3334FU8877KA2277UM5958OU7799UM6978KI9989UM"
    "2524FU8586FU2423TO8687TO7887KI8979UM2322TO3122GI5859OU0055KE5756FU5567KE";
// Mates listed beyond the end of `sampleMoves`; the review does not read them.
constexpr std::string_view sampleMates = "1_126_3,2_130_3,3_132_1";

}  // namespace

DeveloperMenu::DeveloperMenu(Bindable& owner) : Panel(owner, "debugModeActiveObjes") {
    setVisible(RunModes::debug);
    writeCpuMode();
    cpuLevelDd1.options = ShogiSingleton::levelLabels();
    cpuLevelDd2.options = ShogiSingleton::levelLabels();
    cpuLevelDd1.value = GameMoveController::CPULevel1;
    cpuLevelDd2.value = GameMoveController::CPULevel2;
}

void DeveloperMenu::CpuModeChange() {
    GameMoveController::CPUvsCPUMode = !GameMoveController::CPUvsCPUMode;
    writeCpuMode();
}

void DeveloperMenu::writeCpuMode() {
    cpuText.text = GameMoveController::CPUvsCPUMode ? "CPUvsCPU\nON" : "CPUvsCPU\nOFF";
}

void DeveloperMenu::CPUlevelChenge1(int level) {
    GameMoveController::CPULevel1 = level;
}

void DeveloperMenu::CPUlevelChenge2(int level) {
    GameMoveController::CPULevel2 = level;
}

void DeveloperMenu::DiamonDebugButton() {
    ::diamonds.credit(freeDiamonds);
}

void DeveloperMenu::SakinDebugButton() {
    ::sakin.credit(freeSakin);
}

void DeveloperMenu::grantLoginBonus() {
    // Without such a manager in the world the press does nothing; the same holds for the offers
    // below.
    if (auto* bonus = World::find<LoginBonusManager>()) bonus->LoginBonusDebug();
}

void DeveloperMenu::fetchOffers() {
    if (auto* manager = World::find<IncentiveManager>()) manager->DebugOpenButton();
}

void DeveloperMenu::TumeshogiSetUp() {
    SceneChanger::SceneChangeStart(SceneName::TumeshogiSetUp);
}

void DeveloperMenu::KifuPlaySetUpDevelopMode() {
    SceneChanger::SceneChangeStart(SceneName::KifuPlaySetUpDevelopMode);
}

void DeveloperMenu::Debug_Kansousen() {
    // The record goes into the handover before the scene change is asked for, so that the review
    // finds it there when it opens.
    ReviewHandover::kifuData = StageData::sampleRecord(sampleId, sampleMoves, sampleCount, sampleMates);
    ReviewHandover::kifuData->insertDataTtime = Clock::now();
    SceneChanger::SceneChangeStart(SceneName::KansouGame);
}

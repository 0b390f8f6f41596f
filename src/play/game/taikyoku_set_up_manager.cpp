/*
 * Keeps the set-up screen, the saved choices and the play settings in step. A change of opponent,
 * side or level is saved first, and BattleSetUp() then derives both players from the saved values.
 * Starting a game only sets the guidance flag and changes the scene, so the players must be in
 * place by then.
 */
#include "play/game/taikyoku_set_up_manager.h"

#include "shell/scene_changer.h"
#include "shell/shogi_singleton.h"

namespace {

void openGame(SceneName scene) {
    constexpr float fadeSeconds = 0.6f;
    // Written for both kinds of game, so that a normal game after a guidance game clears the flag.
    // FullGameController::guidance() reads it.
    ShogiSingleton::instance->gameSetting.shidouMode = scene == SceneName::GuidanceGame;
    SceneChanger::SceneChangeStart(scene, fadeSeconds);
}

}  // namespace

// The buttons capture their own copy of the callback, since the parameter may be a temporary that
// is gone when they are pressed.
TaikyokuSetUpManager::Choice::Choice(Bindable& owner, std::string name, const std::function<void(int)>& chosen)
    : Panel(owner, std::move(name)),
      first(*this, "first", [chosen] { chosen(0); }),
      second(*this, "second", [chosen] { chosen(1); }) {}

TaikyokuSetUpManager::TaikyokuSetUpManager(Kind kind) {
    const bool guidance = kind == Kind::Guidance;
    battleTypes.setVisible(!guidance);
    normalStart.setVisible(!guidance);
    cpuTacticsDd.setVisible(guidance);
    hintTypes.setVisible(guidance);
    guidanceStart.setVisible(guidance);
}

void TaikyokuSetUpManager::onStart() {
    cpuLevelDd.options = ShogiSingleton::levelLabels();
    cpuLevelDd.value = cpuLevel.get();
    cpuTacticsDd.options = ShogiSingleton::tacticsLabels();
    cpuTacticsDd.value = static_cast<int>(TacticsGameSetting::cpuTactics.get());
    showChoices();
    // The saved choices may date from an earlier run, so the players are derived once even if
    // nothing is changed on this screen.
    BattleSetUp();
}

void TaikyokuSetUpManager::showChoices() {
    battleTypes.cover.Select(battleType);
    senteTypes.cover.Select(senteType);
    hintTypes.cover.Select(TacticsGameSetting::alwaysHint() ? 0 : 1);

    // The guidance screen hides the battle type, and a saved twoPersons must not cover its level
    // and side choices.
    const bool noComputer = battleTypes.visible() && battleType == twoPersons;
    cpuCover.setVisible(noComputer);
    tebanCover.setVisible(noComputer);
}

void TaikyokuSetUpManager::BattleSetUp() {
    // With level 3 and senteType 0, the first player is a person and the later one is level 3;
    // senteType 1 swaps them. Between two persons both are Player, whatever senteType says.
    const auto opponent = battleType == againstComputer ? static_cast<PlayerType>(cpuLevel.get()) : PlayerType::Player;
    GameSetting::firstPlayer = senteType == 0 ? PlayerType::Player : opponent;
    GameSetting::laterPlayer = senteType == 0 ? opponent : PlayerType::Player;
}

void TaikyokuSetUpManager::BattleTypeChenge(int index) {
    battleType = index;
    showChoices();
    BattleSetUp();
}

void TaikyokuSetUpManager::SenteTypeChenge(int index) {
    senteType = index;
    showChoices();
    BattleSetUp();
}

void TaikyokuSetUpManager::HintTypeChenge(int index) {
    TacticsGameSetting::setAlwaysHint(index == 0);
    showChoices();
}

void TaikyokuSetUpManager::CPUlevelChenge(int level) {
    cpuLevel = level;
    BattleSetUp();
}

void TaikyokuSetUpManager::CPUTacticsChenge(int index) {
    TacticsGameSetting::cpuTactics = static_cast<CpuTacticsType>(index);
}

void TaikyokuSetUpManager::NormalGameStart() {
    openGame(SceneName::NormalGame);
}

void TaikyokuSetUpManager::GuidanceGameStart() {
    // Guidance needs a computer opponent, but twoPersons may still be saved from the normal
    // screen. This overwrites the saved choice, and the players must be derived again before the
    // scene opens.
    battleType = againstComputer;
    BattleSetUp();
    openGame(SceneName::GuidanceGame);
}

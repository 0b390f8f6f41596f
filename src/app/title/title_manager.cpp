/*
 * Runs the main menu. On start it clears the mode flags, claims the back key and asks the server
 * for a notice; after that, presses lead to scene changes. The way to the stage list has a detour:
 * the first press shows the tutorial offer, and its answer picks the next scene.
 */
#include "app/title/title_manager.h"

#include <random>

#include "runtime/world.h"
#include "server/ranking/ranking_manager.h"
#include "server/services/server_send.h"
#include "server/userproblems/ban_flags.h"
#include "server/userproblems/moderation_services.h"
#include "shell/quit_guard.h"
#include "shell/shogi_singleton.h"
#include "util/escape_manager.h"

namespace {

constexpr float helpFadeTime = 0.4f;
constexpr float gameFadeTime = 0.6f;

const Saved<int> tutorialOffered{"StageSelectTutorialF"};

// These flags are shared and outlive the scene, so a mode left on by the last game would otherwise
// carry over into the next one.
void clearModes() {
    ProblemHandover::Tutorial = ProblemHandover::RandomModeFlg = ProblemHandover::TumeshogiMode = false;
    boardModes.edit = boardModes.editTutorial = boardModes.editTest = boardModes.userProblem = false;
}

}  // namespace

void TitleManager::onStart() {
    clearModes();
    EscapeManager::add(*this, [this] { onBackKey(); });
    NGCountChack();
}

// Toggles the exit dialog. While the tutorial offer is up the key does nothing, so the offer stays
// until it is answered.
void TitleManager::onBackKey() {
    if (GameEscapeDialog.visible()) {
        GameEscapeDialog.hide();
    } else if (!tutorialDialog.visible()) {
        GameEscapeDialog.show();
    }
}

void TitleManager::NGCountChack() {
    if (BanFlags::IsNG) return;
    QB::NGUserMessageManager::GetNGUserMessageList(guarded([this](const QB::NGUserMessageJson& reply) {
        // An empty list shows no dialog and sends no update. With three messages, the first is
        // shown and one update is sent.
        if (reply.ngUserMessageList.empty()) return;
        ngUserReserveText.text = reply.ngUserMessageList.front().message;
        ngUserReserveDialog.showInTurn();
        QB::NGUserMessageManager::UpDateNGUserMessageList();
    }));
}

void TitleManager::StageSelectTutorial() {
    if (tutorialOffered != 0) return StageSelect();
    // Saved before the dialog appears, so quitting with the offer still open counts as having been
    // offered.
    tutorialOffered = 1;
    Preferences::save();
    tutorialDialog.show();
}

void TitleManager::TutorialAnswer(bool answer) {
    BoardGame::ServerSend::SendTutorial(answer ? 1 : 0);
    if (answer) {
        TutorialTumeshogi();
    } else {
        StageSelect();
    }
}

void TitleManager::RandomModeButton() {
    // Drops a press that comes during a scene change, before the random mode is initialised a
    // second time.
    if (SceneChanger::changing()) return;
    ProblemHandover::RandomModeInitialize();
    RandomStageStart();
}

void TitleManager::NormalGameStart() {
    ShogiSingleton::instance->gameSetting.shidouMode = false;
    SceneChanger::SceneChangeStart(SceneName::NormalGame, gameFadeTime);
}

void TitleManager::Help() {
    SceneChanger::SceneChangeStart(SceneName::Help, helpFadeTime);
}

void TitleManager::OpenRanking() {
    if (auto* ranking = World::find<RankingManager>()) ranking->Open();
}

void TitleManager::GameEscalpe() {
    QuitGuard::quit();
}

// A length of zero or less gives an empty string: `std::ssize` is signed, so a negative length
// ends the loop at once.
std::string TitleManager::GeneratePassword(int length) {
    std::random_device source;
    // Both bounds are inclusive, hence the - 1: 36 characters give indexes 0 to 35.
    std::uniform_int_distribution<std::size_t> index(0, PASSWORD_CHARS.size() - 1);
    std::string password;
    while (std::ssize(password) < length) password += PASSWORD_CHARS[index(source)];
    return password;
}
